#pragma once

#include <array>

#include "bosses/mini/MiniBoss.h"
#include "session/units/Done_DestroyByContact.h"

namespace hf {

class ShotController;

struct MiniBoss1Row {
    // The hit points of the whole, of each pair and of each body.
    float Health_first = 0.f, Health_second = 0.f, Health_eachMiniBoss = 0.f;
    float _BulletSpeed = 0.f;
    int _BulletNum = 0;
    float _AccelerationSpeed = 0.f;

    static Columns<MiniBoss1Row> Layout();
};

// Four bodies in a turning square, which take turns to fire. Shot down, the square breaks into two pairs, and a pair
// into two bodies that hunt the fighter.
class MiniBoss1 : public MiniBoss<MiniBoss1Row>, public SplittingBoss {
public:
    struct Member {
        Ref<Done_DestroyByContact> unit;
        // Its "attack" ends with the event "fire".
        Ref<Rig> rig;
        Ref<ShotController> gun;
        // Where it is going, once it is on its own.
        Vec2 target{};
    };
    // Pair p is made of the bodies p and p + 2. Its unit's object is the pivot that they turn on.
    struct Pair {
        Ref<Done_DestroyByContact> unit;
        Ref<Object> link;
        bool isSplit = false;
    };

    Ref<Object> Group4Boss;
    // Right, top, left and bottom.
    std::array<Member, 4> FourBoss;
    std::array<Pair, 2> GroupTachDoi;
    // From the group's centre to each body.
    float radius = 1.f;
    // The seconds of rest before each move.
    int TimeForFire = 1;

    void Status2() override;
    void Status3(int half) override;
    void Status4(int quarter) override;

    void OnCreate() override;
    void OnUpdate() override;

private:
    void OnSetUpBoss() override;
    void OnDisableBoss() override;
    void Default();
    std::array<Member*, 2> MembersOf(int pair);

    void EndTurn();
    void TurnSquare();
    void MovePair(int pair);
    void SplitIntoPairs();

    bool isFire = false;
    // The turn clock, in seconds, and the number of turns so far.
    float MainTime = 0.f;
    int SOTHUTU = 0;
    // The square has broken into pairs.
    bool Start_status2 = false;
    // The turning sound has played in this move.
    bool isRotate = false;
    int bodiesLost = 0;
};

}  // namespace hf
