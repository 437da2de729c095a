#pragma once

#include "engine/scene/Object.h"

namespace hf {

// Keeps a tutorial's own button, with its pointing hand, over a real button for as long as that one shows.
class TutorialHand : public Component {
public:
    Ref<Object> target;
    Ref<Object> hand, advice;

    void OnEnable() override { OnLateUpdate(); }
    void OnLateUpdate() override {
        advice->SetActive(target->IsActiveInHierarchy());
        hand->SetActive(target->IsActiveInHierarchy()).SetSize(target->Size()).SetPosition(target->Position());
    }
};

}  // namespace hf
