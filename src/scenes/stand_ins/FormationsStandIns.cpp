/*
 * Registers one shared PlainRows under every formation number and sets the group sizes for each.
 * AddFormations ties it to the wave manager's InfoWave, fills `formations` and `countenemy`, and
 * later a call to RunIMethorInGame flies the spawner's units into a grid. Since the same object
 * answers for all numbers, it can't tell which one is running and must not keep state for one of
 * them.
 */
#include <map>

#include "engine/tween/Tween.h"
#include "scenes/Assemblies.h"
#include "scenes/Stage.h"
#include "session/units/Done_DestroyByContact.h"
#include "waves/InfoWave.h"
#include "waves/WaveManager.h"

// STAND-IN: this file goes when the formations come. They enter themselves as `AddFormations` does here.
namespace hf {
namespace {

// Serves every number: flies the units into rows of seven.
class PlainRows : public Component, public Type_Of_Wave {
public:
    // Read without a check in RunIMethorInGame, so it has to be set first. AddFormations does that
    // right after adding the component.
    Ref<InfoWave> spawner;

    // The timing is fixed in RunIMethorInGame, so SetTime changes nothing, and Stop does not cut
    // short moves that have begun.
    void SetTime(float, int, int) override {}
    void Stop() override {}
    // Moves the units that are in ListDone at the time of the call, in list order and across group
    // borders. An empty list does nothing.
    void RunIMethorInGame() override {
        int place = 0;
        for (const auto& unit : spawner->ListDone) {
            // Columns run from -3 to 3, and the integer division picks the row. Place 9 is column
            // 2 of row 1, so x is 0.7 * -1 = -0.7 and y is 3.2 - 0.7 = 2.5.
            const Vec2 slot{0.7f * float(place % 7 - 3), 3.2f - 0.7f * float(place / 7)};
            // The increment stands here, after the slot is worked out, so slot and delay use the
            // same place. In a wave of 35 the last unit has place 34, waits 1.7 seconds and
            // arrives after 3.7.
            Tween::Move(unit->object, slot, 2.f).Delay(0.05f * float(place++));
        }
    }
};

// Those that are not named have one group of 30.
const std::map<int, std::vector<int>> kGroups{{1, {7, 7, 7, 7, 7}},
                                              {2, {15, 20}},
                                              {3, {14, 14}},
                                              {4, {14}},
                                              {5, {14}},
                                              {6, {8, 8}},
                                              {7, {10}},
                                              {8, {12, 7, 12}},
                                              {9, {18}},
                                              {10, {15, 20}},
                                              {11, {35}},
                                              {12, {8, 8}},
                                              {13, {10, 10, 10}},
                                              {14, {20, 20}},
                                              {15, {20, 20}},
                                              {16, {10, 10, 5, 5}},
                                              {17, {12, 12, 12}},
                                              {18, {36}},
                                              {19, {5, 5, 5, 5, 10}},
                                              {20, {10, 10, 10, 10}},
                                              {21, {5, 5, 5, 5, 10}},
                                              {22, {5, 5, 5, 5, 5}},
                                              {23, {35}},
                                              {25, {25}},
                                              {26, {25}},
                                              {27, {25}},
                                              {28, {24}},
                                              {29, {40}},
                                              {30, {5}},
                                              {31, {43}},
                                              {32, {43}},
                                              {33, {40}},
                                              {35, {15, 18}},
                                              {36, {40}},
                                              {38, {40}},
                                              {39, {35}},
                                              {40, {12, 12, 12}},
                                              {41, {12, 18}},
                                              {42, {6, 6, 11, 5}},
                                              {44, {28}},
                                              {45, {32}},
                                              {47, {32}},
                                              {48, {28}},
                                              {49, {24}},
                                              {50, {32}}};

}  // namespace

// A stage without waves is left as it is.
void AddFormations(Stage& stage) {
    if (!stage.waves) return;
    auto& rows = stage.root.AddChild("Formations").Add<PlainRows>();
    rows.spawner = stage.waves->infoWave;
    for (int number = 1; number <= kFormationCount; ++number) {
        stage.waves->formations[number] = rows;
        // Number 2 gets groups of 15 and 20, while 24 has no entry and gets the default. The check
        // comes before `at`, which throws for an unknown key. The braces make one element of value
        // 30, whereas std::vector<int>(30) would make thirty zeros.
        rows.spawner->countenemy[number].groupEnemy = kGroups.contains(number) ? kGroups.at(number) : std::vector{30};
    }
}

}  // namespace hf
