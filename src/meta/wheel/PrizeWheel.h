#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace hf {

class Group;

// The wheel itself: it turns to a drawn slice, and pays and reveals its prize.
class PrizeWheel : public Component {
public:
    Ref<Object> disc, pointer;
    // The buttons, which are off during a spin.
    std::vector<Ref<Group>> controls;

    // Pays the prize of a spin that the game was closed in.
    void OnCreate() override;
    void OnDisable() override { Settle(); }

    void Spin();

private:
    Routine TurnTo(int slice);
    // Ends any spin now, without losing its prize.
    void Settle();
    void EnableControls(bool enabled) const;

    RoutineHandle turning;
};

}  // namespace hf
