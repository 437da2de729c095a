#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace hf {

// The client of the sync server. Nothing in the game starts its uploads.
class ServerController : public Component {
public:
    static inline Ref<ServerController> Current;

    // Empty while no `syncHost` is set.
    std::string urlCreateUser, urlUpdateUser, createFighter, updateFighter, creatBooster, updateBooster, createLuckyBox,
        updateLuckybox;

    void OnCreate() override;

    // Uploads a new record, and notes its success under the key of its kind: 0 user, 1 fighter, 2 booster, 3 lucky box.
    Routine CreateUser(std::string data, std::string url, int id);
    // Uploads a changed record.
    Routine UpdateUser(std::string data, std::string url);
};

}  // namespace hf
