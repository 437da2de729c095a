#pragma once

#include "engine/draw/Drawable.h"

namespace hf {

// Draws everything below its object in tree order, in canvas units, and offers it to the fingers. Canvases take their
// place among the world's drawables by `order`, and the highest is touched first.
class Canvas : public Drawable {
public:
    enum class Mode {
        Screen,  // Covers the viewport, 720 units wide, whatever the camera does.
        World,   // Sits on a world object, at 128 units to one of its parent's: health bars, labels.
        Nested,  // Lifts a part of a screen canvas to an order of its own, free of masks.
    };

    Canvas(Mode mode, int drawOrder);

    // For a screen canvas: at 0 it is 720 units wide, and at 1 it is 1280 high.
    float matchHeight = 0.f;

    Mode GetMode() const { return mode; }
    // The live canvases, lowest first.
    static std::vector<Canvas*> Live();

    bool DrawsItself() const override { return true; }
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Draw(Painter& painter) override;

    // The last object that this canvas draws with an `Opaque` image over all of the screen, unfaded: nothing drawn
    // before it shows. None for a world canvas.
    const Object* Cover() const;
    // Until the next `Draw`, which then starts at `cover`, found by `Cover()` in the same frame.
    void SkipTo(const Object* cover) { skipTo = cover; }

private:
    void FitScreen();
    Mode mode;
    const Object* skipTo = nullptr;
};

// Fades everything below it, or keeps the fingers off it.
class Group : public Component {
public:
    float alpha = 1.f;
    // False: the widgets below still cover what is behind them, but do not respond.
    bool interactable = true;
};

// Says that its object's image fills the object's rectangle with no see-through pixel, as a backdrop does. Whatever a
// full-screen one hides is not drawn.
class Opaque : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    // Whether any marker is live, so that canvases need look for a cover at all.
    static bool AnyLive();
};

// Cuts everything below it to its object's rectangle, for the eye and for the fingers.
class Mask : public Component {};

}  // namespace hf
