#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "session/IMethorInGame.h"
#include "session/fighter/InfoFighter.h"

namespace hf {

// Shows a fighter's picture in the look that it wears. In play, the ship and its shots choose their own.
class SetSkin : public Component, public IMethorInGame {
public:
    // The fighter's number.
    int loaimaybay = 0;
    // The plain picture, and the skin's.
    Picture anhmacdinh, anhskin;
    Ref<Image> myimage;

    void RunIMethorInGame() override { myimage->picture = WearsSkin(loaimaybay) ? anhskin : anhmacdinh; }
    void Stop() override {}
};

}  // namespace hf
