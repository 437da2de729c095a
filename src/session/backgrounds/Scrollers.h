#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "session/backgrounds/EachBackGroundInGame.h"

// Scenery that moves by itself, apart from the background manager.
namespace hf {

// One frame of a layer, sped up by the power mode and by the rush at a level's start.
void ScrollWithSession(EachBackGroundInGame& layer);

// A single layer, by the manager's rules. It fades in whenever it is enabled.
class NewMoveBackGround : public Component {
public:
    EachBackGroundInGame layer;

    NewMoveBackGround() { layer.isMid = true; }
    void OnCreate() override;
    void OnEnable() override { layer.FadeIn(); }
    void OnDisable() override;
    void OnUpdate() override { ScrollWithSession(layer); }
};

// Drifts left through the world, for ever.
class NewMoveBackGroundLeft : public Component {
public:
    float speedy = 0.f;
    void OnUpdate() override;
};

// An endless strip on a canvas that runs left, and one that runs down. Each moves ten times `speedy` a second.
class Done_BackGround_Moveleft : public Component {
public:
    float speedy = 0.f;
    void OnLateUpdate() override;
};

class Done_BGScroller : public Component {
public:
    float speedy = 0.f;
    void OnUpdate() override;
};

// Travels from one marker to the other, over and over.
class MoveBgr : public Component {
public:
    Ref<Object> startMarker, endMarker;
    float speed = 1.f;

    void OnStart() override;
    void OnUpdate() override;

private:
    float startTime = 0.f, journeyLength = 0.f;
};

// Shows one of three objects, drawn anew each time it is enabled.
class ControlBgrInGame : public Component {
public:
    std::array<Ref<Object>, 3> bgr;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hf
