#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

// Components that animate the decorations of menus.
namespace hf {

class AudioSource;
class Rig;

// Flies its object to and fro along a wave, `y` world units above its usual height.
class Controler_Chicken_home : public Component {
public:
    float y = 0.f;

    void OnEnable() override { StartRoutine(khoidong()); }
    void OnDisable() override;

private:
    Routine khoidong() const;
};

// Wobbles a badge, and between wobbles lets it hop; one that stands for a video only wobbles.
class controlDotTween : public Component {
public:
    bool isVideo = false;

    void OnEnable() override { StartRoutine(Dance()); }
    void OnDisable() override;

private:
    Routine Dance() const;
};

// Plays a logo's second animation, with a sound for each of its events.
class ControlerLogo : public Component {
public:
    Ref<Rig> skeletonGraphic;
    std::vector<std::string> idle, event1;
    std::vector<Ref<AudioSource>> sound;

    void OnStart() override;
};

// A figure with five animations, of which the first four each end with an event, and two skins.
struct EachSpinMenu {
    std::string type_enemy;
    std::vector<std::string> idle, event0, Skin;
};

// Shows one of several figures, and takes it through its animations to the last, which loops.
class RandomSkeleton : public Component {
public:
    Ref<Rig> skeletonGraphic;
    std::vector<EachSpinMenu> AllSpin;
    bool isSkeletonAnimation = false;

    void OnCreate() override;
    void OnEnable() override;

private:
    Routine RunAnim();

    // The chosen figure, and its step.
    std::size_t a = 0, i = 0;
};

// A gate that flinches for two seconds.
class gate : public Component {
public:
    // The animations of a hit, and of rest.
    std::string trung_dan, binhthuong;
    bool isBusy = false;

    void OnCreate() override { Show(false); }
    void Busy();

private:
    void Show(bool busy);
};

// Arranges its children as a wheel that turns one item at a time. The selected item is on the left.
class SetPositon : public Component {
public:
    // The seconds of a turn, and the scales of the selected item, its two neighbours and the rest.
    float time = 1.f, scale1 = 1.f, scale2 = 0.6f, scale3 = 0.3f;
    int mid = 0;

    void OnCreate() override { ResetVitri(); }
    void ResetVitri();
    // Counter-clockwise, and clockwise.
    void NguocChieu() { Turn(-1); }
    void CungChieu() { Turn(1); }

private:
    void Turn(int slots);
    float ScaleOf(int item, float others) const;
    float SlotAngle() const { return 360.f / float(object.ChildCount()); }
};

}  // namespace hf
