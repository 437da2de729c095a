/*
 * Draws the level map from the stored count of cleared levels and animates the hand-over of a
 * chosen level. Unlock puts the nodes, the ship and the three roads into their resting state, and
 * SetBeforeCampaign starts a flight and a spin that a later Unlock cancels. Nodes count from 0, so
 * the cleared count is also the index of the next level to play.
 */
#include "meta/campaign/FormChosenLevel.h"

#include <algorithm>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "bosses/BossCatalogue.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/util/ActionHelper.h"
#include "engine/draw/Line.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/campaign/controler_spin_levelmap.h"

namespace hf {
namespace {

using namespace ClassPlayerPreft;

constexpr int kPointsEachLeg = 8;
constexpr Color kLitMark = Color::Bytes(255, 235, 4);

// Clamped, so that the result can index allLV, whose closing stop has the index
// kCampaignLevelCount.
int ClearedLevels() { return std::clamp(LevelName.Get(), 0, kCampaignLevelCount); }

}  // namespace

void FormChosenLevel::Unlock() {
    flight.Kill();
    const int cleared = ClearedLevels();
    for (int index = 0; index < std::ssize(allLV); ++index) {
        allLV[index].spin->Cancel();
        ShowNode(index, cleared);
    }
    maybay->SetLocalPosition(cleared == 0 ? launchPad : NodePosition(cleared));
    SetLine(cleared);
}

void FormChosenLevel::ShowNode(int index, int cleared) const {
    const LevelNode& node = allLV[index];
    const bool isOpen = index <= cleared;
    node.openLook->SetActive(isOpen);
    node.lockedLook->SetActive(!isOpen);
    node.nextMarker->SetActive(index == cleared);
    if (index >= kCampaignLevelCount) return;

    if (isOpen) node.number->color = ShowBoss[index / kLevelsEachBoss]->color = kWhite;
    const std::array won{index < cleared, kHardClears[index].Exists(), kHellClears[index].Exists()};
    for (std::size_t mark = 0; mark < won.size(); ++mark) {
        if (won[mark]) node.marks[mark]->color = kLitMark;
    }
}

void FormChosenLevel::SetLine(int cleared) const {
    Dark->points = RoadThrough(int(allLV.size()));
    // With 3 cleared levels, normal joins nodes 0 to 2 and light_line nodes 0 and 1; with none,
    // both roads are empty.
    normal->points = RoadThrough(cleared);
    light_line->points = RoadThrough(cleared - 1);
}

std::vector<Vec2> FormChosenLevel::RoadThrough(int count) const {
    std::vector<Vec2> road;
    for (int leg = 0; leg + 1 < count; ++leg) {
        // A later leg skips point 0, which is the end of the leg before, so 3 nodes give 9 + 8 =
        // 17 points.
        for (int point = leg == 0 ? 0 : 1; point <= kPointsEachLeg; ++point) {
            road.push_back(glm::catmullRom(NodePosition(leg - 1), NodePosition(leg), NodePosition(leg + 1),
                                           NodePosition(leg + 2), float(point) / kPointsEachLeg));
        }
    }
    return road;
}

Vec2 FormChosenLevel::NodePosition(int index) const {
    // The spline asks for a node before the first and after the last; clamping repeats the end
    // node there.
    return allLV[std::clamp(index, 0, int(allLV.size()) - 1)].root->LocalPosition();
}

void FormChosenLevel::SetBeforeCampaign() {
    const int chosen = mandangchon.Get();
    // The flight lasts as long as the spin, so the ship lands as the hub is put away.
    flight = Tween::MoveLocal(*maybay, NodePosition(chosen), controler_spin_levelmap::kSeconds);
    allLV.at(chosen).spin->Open();
}

void FormChosenLevel::SetVitriMap() {
    const auto scroll = [this] { Scroll->SetLocalPosition({0.f, -scrollEachLevel * float(ClearedLevels())}); };
    // At once, so that the first frames don't show another part of the map; and again when the layout has settled.
    scroll();
    StartRoutine(ActionHelper::StartAction(scroll, 0.1f));
}

}  // namespace hf
