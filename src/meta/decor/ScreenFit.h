#pragma once

#include "engine/scene/Object.h"

// Components that fit their object to the shape of the screen.
namespace hf {

// Chooses how the canvas on its object scales, by the screen's shape: 0 fits its width, and 1 its height.
class FixResolutionCanvas : public Component {
public:
    // By shape, from 9:19 and taller to 3:4. At 9:16 itself the weight makes no difference.
    float Factor919 = 0.f, Factor918 = 0.f, Factor916 = 0.f, Factor1016 = 1.f, Factor23 = 1.f, Factor34 = 1.f;

    void OnCreate() override { setWindowAspectRatio(); }
    void setWindowAspectRatio() const;
};

// A moment after its start, sets the object's x to `defaultPosition` times the screen-ratio factor.
class SetPositionscreenRatio : public Component {
public:
    float defaultPosition = 0.f;

    void OnStart() override;
};

// A moment after its start, multiplies the object's scale by that factor.
class SetScaleByScrean : public Component {
public:
    void OnStart() override;
};

}  // namespace hf
