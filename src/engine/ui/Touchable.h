#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace hf {

// Makes its object's rectangle catch fingers. By itself it only keeps them from what lies behind, as a backdrop or a
// panel should; widgets derive from it. Nothing else catches fingers. Points are world positions.
class Touchable : public Component {
public:
    virtual void OnPress(Vec2 /*point*/) {}
    // `isTap`: the finger was lifted on this widget, and no widget around it took the gesture as a drag.
    virtual void OnRelease(bool /*isTap*/) {}

    // A drag goes to the touched widget or the nearest one around it that wants this direction.
    virtual bool WantsDrag(Vec2 /*direction*/) const { return false; }
    virtual void OnDrag(Vec2 /*point*/, Vec2 /*delta*/) {}
    // Returns whether it used the wheel.
    virtual bool OnWheel(float /*notches*/) { return false; }

    // Live, and under no group that is not interactable.
    bool Responds() const;
};

// Hands the fingers to the widgets.
class Pointer {
public:
    // The topmost widget at a viewport pixel, or null.
    static Touchable* At(Vec2 pixel);

private:
    friend class Engine;
    static void Step();
    static void Clear();
};

}  // namespace hf
