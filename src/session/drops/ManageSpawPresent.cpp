/*
 * Decides which presents, coins and gems fall, and when. Kills, wave starts and per-frame timers
 * lead to SpawPresent or InstantPresent, and both end in Drop, which spawns, scales and launches
 * the present. Only InstantPresent starts the cooldown that holds back further presents from
 * kills. The stored level, ownership and kill count are read at the moment they are needed, so a
 * change in them takes effect with the next decision.
 */
#include "session/drops/ManageSpawPresent.h"

#include "core/state/ClassPlayerPreft.h"
#include "core/state/Earn_gift.h"
#include "core/state/SessionState.h"
#include "core/util/Singleton.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "session/Done_GameController.h"
#include "session/SessionSounds.h"
#include "session/drops/AddForce.h"
#include "session/drops/AtomBoom.h"
#include "session/drops/MoveGem.h"
#include "session/units/MoveInLine.h"
#include "waves/WaveManager.h"

namespace hf {
namespace {

namespace Stored = ClassPlayerPreft;

constexpr StoredInt kLifetimeKills = Stored::kQuest[0];

constexpr Vec2 kAboveTheScreen{0.f, 6.f};
constexpr float kHelpInterval = 10.f;
// The first wave of a level's second half, in which kills may drop power once more.
constexpr int kSecondHalfWave = 6;

// By tier of five endless waves.
struct GemOdds {
    float chance;
    int gems;
};
// Tiers count from 0: wave 23 gives (23 - 1) / 5 = 4, which is a chance of 0.5 for 2 gems.
constexpr std::array<GemOdds, 10> kGemOdds{
    {{0.3f, 1}, {0.35f, 1}, {0.4f, 1}, {0.5f, 1}, {0.5f, 2}, {0.5f, 2}, {0.5f, 2}, {0.5f, 2}, {0.55f, 2}, {0.55f, 2}}};

// The last three tens of levels ask for one, two and three more bullet levels.
int LateLevelBonus(int level) { return level >= 30 && level < kCampaignLevelCount ? level / 10 - 2 : 0; }

std::vector<int> OwnedFighters() {
    std::vector<int> owned;
    for (int id = 0; id < kFighterCount; ++id) {
        if (Stored::kFighterOwned[id].Get() == 1) owned.push_back(id);
    }
    return owned;
}

}  // namespace

void ManageSpawPresent::OnCreate() { RegisterSingle(current, *this); }

void ManageSpawPresent::OnUpdate() {
    if (isHelpDailyChallengerFree && controller->Game_state) HelpDailyChallenger();
    // The routine lowers isrd itself and raises it again after its drop, which lets the next turn
    // start here.
    if (isrd && Stored::isTestSkin.Get() == 0 && !Playing(PlayType::kEndless)) SpawPresentBoss = StartRoutine(rd());
}

// --- Presents

void ManageSpawPresent::Drop(int kind, Vec2 position, float speed) const {
    // The array's at() throws for kNone and kNotRolled, so a kind must be filtered before it gets
    // here.
    MoveInLine& present = typePresent.at(kind).Spawn(position);
    present.ControlSpeed(0.f, -speed);
    present.object.SetScale(kPresentScale * Done_GameController::heSoTiLeManHinh);
    controller->Launch(present);
}

void ManageSpawPresent::SpawPresent(int kind) { Drop(kind, kAboveTheScreen, 1.f); }

void ManageSpawPresent::InstantPresent(int kind, Vec2 position) {
    Drop(kind, position, 0.7f);
    isDangRaQua = true;
    // The count of an earlier present must end first, or it would lower the flag too soon for this
    // one.
    DemGiay.Stop();
    DemGiay = StartRoutine(DemGiayRaQua());
}

void ManageSpawPresent::SpawPresenOnKillEnemy(int kind, Vec2 position) {
    // Besides kinds outside the table, this refuses a present during the cooldown and the fighter
    // that is already flying.
    if (kind < 0 || kind >= PresentKind::kCount || isDangRaQua || kind == controller->typeFighter) return;
    // This test comes last, because it uses up the allowance: a power present refused by the
    // cooldown must not count as the one for this half of the level.
    if (kind == PresentKind::kPower && std::exchange(isHanCheRaP, true)) return;
    InstantPresent(kind, position);
}

void ManageSpawPresent::SetCountEnemytoSpawPow() { CountEnemytoSpawPow = kLifetimeKills.Get(); }

void ManageSpawPresent::DropBoughtPower(Vec2 position) {
    // The drop needs the stored count to equal the snapshot still. With a snapshot of 120 it falls
    // while the count reads 120, and no longer at 121. It goes straight to InstantPresent, so
    // neither the cooldown nor the limit on power holds it back, though it does start a new
    // cooldown.
    if (!kLifetimeKills.Exists() || kLifetimeKills.Get() != CountEnemytoSpawPow) return;
    isPowBuy = true;
    InstantPresent(PresentKind::kPower, position);
}

void ManageSpawPresent::SetSoGiayDemDeRaQua() {
    SoGiayDemDeRaQua = float(listSecondsCount.at(Stored::mandangchon.Get()));
}

void ManageSpawPresent::DemGiayRaQua_() { StartRoutine(DemGiayRaQua()); }

Routine ManageSpawPresent::DemGiayRaQua() {
    co_await Seconds(SoGiayDemDeRaQua);
    isDangRaQua = false;
}

// --- The start of a wave

void ManageSpawPresent::Spaw() {
    const int wave = WaveManager::Current->noOfWaveOfThisLevel;
    if (wave == 1 || wave == kSecondHalfWave) isHanCheRaP = false;
    // Set before the return below, since daily play gets this timed help but none of the presents
    // of a wave's start.
    isHelpDailyChallengerFree = Playing(PlayType::kDaily);
    if (!Playing(PlayType::kCampaign) && !Playing(PlayType::kEndless)) return;

    SpawB(wave);
    SpawFighterIntroduce(wave);
    if (Stored::LevelName.Get() == 0 && wave == 1) SpawPresent(PresentKind::kPower);
}

// Lets a player who has fallen behind catch up.
void ManageSpawPresent::SpawB(int wave) {
    // Waves beyond the end of the list bring nothing, which matters in endless play, where the
    // number keeps growing.
    if (wave < 0 || wave >= std::ssize(CapDoDanToiThieu)) return;
    // With a stored level of 45, still inside the campaign, the bonus is 45 / 10 - 2 = 2, so a
    // wave that lists 3 brings a present below bullet level 5.
    if (controller->levelOfBullet < CapDoDanToiThieu[wave] + LateLevelBonus(Stored::mandangchon.Get()))
        SpawPresent(PresentKind::kBulletLevel);
}

void ManageSpawPresent::SpawFighterIntroduce(int wave) {
    for (const FighterIntroduction& taste : introductions) {
        // The stored level counts from 0 and Lv from 1, so a stored 3 matches Lv 4. As isGiven is
        // tested inside the loop, the first match also shuts out the rest of the list.
        if (isGiven || taste.wave != wave || taste.Lv != Stored::mandangchon.Get() + 1) continue;
        if (StoredInt{taste.HasFighter}.Get() != 0) continue;
        isGiven = true;
        SpawPresent(taste.fighter);
        // The factor applies from the drop on, whether or not the present is picked up.
        DameGivePresentToIntroduce.at(taste.fighter) = taste.damage;
    }
}

// --- Presents that come with time

void ManageSpawPresent::HelpDailyChallenger() {
    helpTime += Time::Delta();
    if (helpTime <= kHelpInterval) return;
    helpTime = 0.f;
    // The upper bound is exclusive for whole numbers, as the indexing in rd also relies on, so
    // both kinds are equally likely.
    SpawPresent(Random::Range(0, 2) == 0 ? PresentKind::kBulletLevel : PresentKind::kPower);
}

void ManageSpawPresent::SetSpawPresentOnBoss(float delay, bool miniBoss) {
    isrd = true;
    delay_each_turn_fire = delay;
    isMiniBoss = miniBoss;
}

void ManageSpawPresent::StopSpawPresentOnBoss() {
    isrd = false;
    // While a turn is waiting its flag is already down, so lowering the flag alone would not
    // prevent the drop; the routine has to be stopped as well.
    SpawPresentBoss.Stop();
}

// One turn of the cycle: waits, and drops an owned fighter.
Routine ManageSpawPresent::rd() {
    isrd = false;
    // A mini boss with a delay of 2.5 gets a drop after 5 seconds. Otherwise the wait is 10
    // seconds on stored campaign levels 0 to 3, and 15 to 19 whole seconds elsewhere.
    float wait = 2.f * delay_each_turn_fire;
    if (!isMiniBoss) {
        const bool isEarlyLevel = Playing(PlayType::kCampaign) && Stored::mandangchon.Get() <= 3;
        wait = isEarlyLevel ? 10.f : float(Random::Range(15, 20));
    }
    co_await Seconds(wait);

    const std::vector<int> owned = OwnedFighters();
    // Leaves isrd down, so the cycle rests until SetSpawPresentOnBoss arms it again.
    if (owned.empty()) co_return;
    SpawPresent(owned[Random::Range(0, int(owned.size()))]);
    isrd = true;
}

// --- Coins and gems

void ManageSpawPresent::DropCoinItem(int look, Vec2 position) const {
    AddForce& item = GoldOrChickenLeg.Spawn(position);
    item.SetAnh(look);
    controller->Launch(item);
}

void ManageSpawPresent::ThaDuiGa(Vec2 position) const {
    const int draw = Random::Range(0, 40);
    // Of the 40 draws, 0 to 4 give one coin's worth, 5 to 7 two, 8 and 9 three, and the other 30
    // nothing.
    if (draw < 10) DropCoinItem(draw < 5 ? 0 : draw < 8 ? 1 : 2, position);
}

void ManageSpawPresent::ThaNhieuDuiGa(Ref<Object> anchor, Vec2 position) const {
    for (int i = 0; i < 10; ++i) DropCoinItem(2, anchor ? anchor->Position() : position);
}

void ManageSpawPresent::GiveGemOnBossEndLess() {
    const int tier = (WaveManager::Current->noOfWaveOfThisLevel - 1) / 5;
    // From wave 51 on the tier is past the table, and the odds last stored in the two members stay
    // in force.
    if (tier < std::ssize(kGemOdds)) {
        ProbabilityGiveGems = kGemOdds.at(tier).chance;
        CountGemGive = kGemOdds.at(tier).gems;
    }
    if (Random::Range(0.f, 1.f) >= ProbabilityGiveGems) return;
    Earn_gift::Earn("gem", CountGemGive);
    ShowGemEgect();
    Sounds().PlaySound(Sfx::kPurchase);
}

void ManageSpawPresent::ShowGemEgect() { StartRoutine(ShowGEMM()); }

Routine ManageSpawPresent::ShowGEMM() {
    co_await Seconds(3.f);
    GemEfect.Instantiate({}, 0.f, &object).Run();
}

// --- The atom bomb

void ManageSpawPresent::DestroyByNewAtomBoom() { StartRoutine(Nomanh()); }

// Launches the bomb, and plays its blast when it arrives.
Routine ManageSpawPresent::Nomanh() {
    const Vec2 launchPoint{-0.5f, -7.f};
    const Ref<Object> bomb = atomBoom.Spawn(launchPoint).object;
    Sounds().PlaySound(Sfx::kBombLaunch);
    co_await Seconds(2.f);
    Sounds().PlaySound(Sfx::kBombBlast);
    co_await Seconds(3.5f);
    Sounds().StopSound(Sfx::kBombBlast);
    // The bomb has normally destroyed itself on arrival, 3.5 seconds earlier, hence the test; this
    // removes one that is still there.
    if (bomb) bomb->Destroy();
}

}  // namespace hf
