#pragma once

#include "core/screens/FormBase.h"

namespace hf {

class DontOpen;

// Turns taps on the map's nodes into a choice of level. The nodes are buttons, so a tap begins and ends on one node, is
// no drag, and is under no other control.
class ChosenLvByRayCast : public FormBase {
public:
    Ref<Object> MainCamera;
    Ref<DontOpen> Lock;
    // While either of these is active, the map ignores taps.
    Ref<Object> TutorialBoss, TutorialEndless;
    // The map takes taps.
    bool isOpen = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    // A tap on the node of a level: chooses it, or says that it is locked.
    void TapLevel(int level);
    // Hands a level code to the session, and covers the map.
    void ChosenLV(int level);

private:
    // False from a second finger's touch until all are lifted.
    bool CanBeControll = true;
};

}  // namespace hf
