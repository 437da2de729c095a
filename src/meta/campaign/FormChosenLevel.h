#pragma once

#include <array>
#include <vector>

#include "core/screens/FormBase.h"
#include "engine/tween/Tween.h"

namespace hf {

class Drawable;
class Line;
class Text;
class controler_spin_levelmap;

// One stop of the map: a level, or the closing stop after the last.
struct LevelNode {
    Ref<Object> root;
    Ref<Object> openLook, lockedLook;
    // Shows on the next level to play.
    Ref<Object> nextMarker;
    Ref<Text> number;
    // By `Difficulty`.
    std::array<Ref<Image>, 3> marks;
    Ref<controler_spin_levelmap> spin;
};

// The level map. It stores nothing: every opening of the hub draws it from the campaign's progress.
class FormChosenLevel : public FormBase {
public:
    // The scrolled content. The nodes, the ship and the lines are its children, and share one anchor.
    Ref<Object> Scroll;
    // How far the map is scrolled for each cleared level.
    float scrollEachLevel = 0.f;
    // Node i is level i + 1.
    std::vector<LevelNode> allLV;
    // The boss of each group of four levels.
    std::vector<Ref<Drawable>> ShowBoss;
    // "The plane": the ship that marks the player's place; and where it stands before the first level is cleared.
    Ref<Object> maybay;
    Vec2 launchPad{};
    // The whole road, the road through the cleared levels, and that road without its last leg.
    Ref<Line> Dark, normal, light_line;

    // Shows the stored progress, and calls off a hand-over that is still running.
    void Unlock();
    // Flies the ship to the chosen level, whose node spins until the hub is hidden.
    void SetBeforeCampaign();
    // "Set the map's position": scrolls to the next level to play.
    void SetVitriMap();

private:
    void ShowNode(int index, int cleared) const;
    void SetLine(int cleared) const;
    // A smooth road through the first `count` nodes.
    std::vector<Vec2> RoadThrough(int count) const;
    Vec2 NodePosition(int index) const;

    Tween flight;
};

// Has the map scroll to the player's place whenever it is shown.
class TestScroll : public Component {
public:
    Ref<FormChosenLevel> map;

    void OnEnable() override { map->SetVitriMap(); }
};

}  // namespace hf
