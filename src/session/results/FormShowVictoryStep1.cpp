/*
 * Plays the banner's "enter" animation on opening, and lets the events in that animation start the
 * particles and then the looping idle.
 */
#include "session/results/FormShowVictoryStep1.h"

#include "engine/rig/Rig.h"

namespace hf {

void FormShowVictoryStep1::OnCreate() {
    FormBase::OnCreate();
    skeletonGraphic->events.Connect(this, [this](const std::string& event) {
        if (event == "burst") Partical->SetActive(true);
        if (event == "settled") skeletonGraphic->Play("idle", true);
    });
}

void FormShowVictoryStep1::Open() {
    FormBase::Open();
    skeletonGraphic->Play("enter", false);
}

void FormShowVictoryStep1::Close() {
    FormBase::Close();
    // Hidden here so that the next opening shows no particles before its own burst.
    Partical->SetActive(false);
}

}  // namespace hf
