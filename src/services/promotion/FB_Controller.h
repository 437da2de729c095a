#pragma once

#include "engine/scene/Component.h"

namespace hf {

// The maker's pages, as operations for buttons. A page that is not in the settings opens nothing.
class FB_Controller : public Component {
public:
    void Rate();
    // Opens the store page.
    void OpenForceUpdateLink();
    // Opens the maker's social page.
    void likepage();
    // Opens the player group, in the social app and on the web.
    void DienDanChemGio();
    // Gives the 500 coins of a social login, once.
    void Add_coin_LoginFB();
};

}  // namespace hf
