#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/state/GameTypes.h"
#include "engine/scene/Template.h"
#include "session/drops/PresentKind.h"

namespace hf {

class AddForce;
class AtomBoom;
class Done_GameController;
class MoveGem;
class MoveInLine;

// A free taste of a fighter that the player doesn't own, as a wave of a level starts.
struct FighterIntroduction {
    int fighter = 0;
    // Both count from 1.
    int Lv = 0, wave = 0;
    // The stored key that is not 0 once the fighter is owned.
    std::string HasFighter;
    // The fighter's damage factor for the rest of the session.
    float damage = 1.f;
};

// Drops all that the player can pick up, and launches the atom bomb.
class ManageSpawPresent : public Component {
public:
    static inline Ref<ManageSpawPresent> current;
    // The scale at which every present is spawned.
    static constexpr float kPresentScale = 0.15f;

    // --- Set by the scene

    Ref<Done_GameController> controller;
    // By `PresentKind`.
    std::array<Template<MoveInLine>, PresentKind::kCount> typePresent;
    Template<AddForce> GoldOrChickenLeg;
    Template<MoveGem> GemEfect;
    Template<AtomBoom> atomBoom;

    std::vector<FighterIntroduction> introductions;
    // By wave number: a wave that starts below this bullet level brings a present.
    std::vector<int> CapDoDanToiThieu;
    // By campaign level: the seconds between two presents from kills.
    std::vector<int> listSecondsCount;

    // --- The session

    // By fighter: a factor on its damage, which its introduction raises.
    std::array<float, kFighterCount> DameGivePresentToIntroduce{1.f, 1.f, 1.f, 1.f, 1.f, 1.f, 1.f};
    // The running or coming power mode is the booster's.
    bool isPowBuy = false;

    // --- Presents

    // A killed unit's present, unless another fell a moment ago or it is of no use.
    void SpawPresenOnKillEnemy(int kind, Vec2 position);
    // The power booster's present, if this kill is the one to bring it.
    void DropBoughtPower(Vec2 position);
    // A present at a point, which starts the cooldown; and one from the top of the screen.
    void InstantPresent(int kind, Vec2 position);
    void SpawPresent(int kind);
    // The presents of a wave's start.
    void Spaw();

    // Has the next kill bring the power booster's present.
    void SetCountEnemytoSpawPow();
    // Takes the campaign level's cooldown.
    void SetSoGiayDemDeRaQua();
    // Starts to count a cooldown without blocking anything.
    void DemGiayRaQua_();

    // Arms and disarms the cycle that drops an owned fighter now and then.
    void SetSpawPresentOnBoss(float delay, bool miniBoss);
    void StopSpawPresentOnBoss();

    // --- Coins and gems

    // Drops a drumstick, one time in four.
    void ThaDuiGa(Vec2 position) const;
    // A boss's shower of drumsticks, from `anchor` if there is one.
    void ThaNhieuDuiGa(Ref<Object> anchor, Vec2 position) const;
    // Rolls for the gems of an endless boss.
    void GiveGemOnBossEndLess();
    // Flies a gem to the ship, after three seconds.
    void ShowGemEgect();

    void DestroyByNewAtomBoom();

    void OnCreate() override;
    void OnUpdate() override;

private:
    void Drop(int kind, Vec2 position, float speed) const;
    void DropCoinItem(int look, Vec2 position) const;
    Routine DemGiayRaQua();
    void SpawB(int wave);
    void SpawFighterIntroduce(int wave);
    void HelpDailyChallenger();
    Routine rd();
    Routine ShowGEMM();
    Routine Nomanh();

    // The cooldown of kill drops: its length, whether it runs, and its routine.
    float SoGiayDemDeRaQua = 4.f;
    bool isDangRaQua = false;
    RoutineHandle DemGiay;
    // A kill has dropped power in this half of the level.
    bool isHanCheRaP = false;
    // The lifetime kill count at which the booster's power falls.
    int CountEnemytoSpawPow = 0;
    // A fighter has been introduced in this session.
    bool isGiven = false;

    // The free daily challenge gets help, and the time since the last.
    bool isHelpDailyChallengerFree = false;
    float helpTime = 0.f;

    // The cycle of fighters may start anew.
    bool isrd = true;
    bool isMiniBoss = false;
    float delay_each_turn_fire = 2.5f;
    RoutineHandle SpawPresentBoss;

    // Those of the last endless boss.
    float ProbabilityGiveGems = 0.f;
    int CountGemGive = 0;
};

}  // namespace hf
