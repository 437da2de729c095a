#pragma once

#include <array>

#include "engine/draw/Picture.h"
#include "engine/scene/Object.h"
#include "session/IMethorInGame.h"

namespace hf {

class Body;
class Sprite;

// A drumstick, worth one to three coins. It springs up and falls.
class AddForce : public Component, public IMethorInGame {
public:
    static constexpr float ratio = 0.66f;

    Ref<Body> myRigibody;
    Ref<Sprite> myImage;
    // The looks, by value.
    std::array<Picture, 3> ga;
    // The strength of its kick.
    float heso = 1000.f;
    // Its value in coins.
    int sotien = 1;

    // Takes a look from 0 to 2, and the value that goes with it.
    void SetAnh(int look);

    void RunIMethorInGame() override;
    void Stop() override;
    void OnTrigger(Collider& other) override;

private:
    bool isCanbeStop = false;
};

}  // namespace hf
