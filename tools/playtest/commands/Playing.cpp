/*
 * Lets a playtest script choose a level, read the fight and interfere with it. Commands that act
 * on a fight go through RunningSession, which throws unless play is on, while `play` needs the
 * home scene and steps the game until gameplay has loaded. LiveUnits gives `units` and `kill` the
 * same numbering, so a group and index read from one can be passed to the other while the wave's
 * lists stay as they were. The conditions at the end answer false outside gameplay instead of
 * throwing.
 */
#include <algorithm>
#include <array>

#include "../Session.h"
#include "../Widgets.h"
#include "core/screens/ManagerUIHome.h"
#include "core/state/ClassPlayerPreft.h"
#include "engine/base/Time.h"
#include "engine/contacts/Contacts.h"
#include "engine/scene/Scene.h"
#include "session/Done_GameController.h"
#include "session/Layers.h"
#include "session/Tags.h"
#include "session/drops/ManageSpawPresent.h"
#include "session/fighter/Done_DestroyByContact1.h"
#include "session/guns/BuletPlayerController.h"
#include "session/hud/FormMiniShop.h"
#include "session/units/Done_DestroyByContact.h"
#include "session/units/FighterDeath.h"
#include "waves/InfoWave.h"
#include "waves/WaveManager.h"

namespace hf::playtest {
namespace {

using Unit = Done_DestroyByContact;

// InGameplay comes first, so that Current is read only when the gameplay scene is there.
bool IsPlaying() { return InGameplay() && Done_GameController::Current->Game_state; }

// Turns a false IsPlaying into an error. Some commands call it for that check alone and drop the
// result.
Done_GameController& RunningSession() {
    if (!IsPlaying()) throw std::runtime_error("play is not on");
    return *Done_GameController::Current;
}

// A live enemy, and its place among the spawner's groups. A chick or a unit of a stream is numbered after its group's
// own.
struct Placed {
    Ref<Unit> unit;
    int group, index;
};

// Walks ListDone, the wave's list across groups, and looks up each unit's place in its group. The
// index is the place in the group's whole list, so entries that are no longer in ListDone still
// count and the numbers may have gaps. Outside gameplay the list is empty.
std::vector<Placed> LiveUnits() {
    std::vector<Placed> live;
    if (!InGameplay()) return live;
    const InfoWave& wave = *WaveManager::Current->infoWave;
    // These are copies, so the units appended below never reach the wave's own lists.
    std::array<std::vector<Ref<Unit>>, InfoWave::kGroupCount> groups;
    for (std::size_t group = 0; group < wave.ListAllColor.size(); ++group)
        groups.at(group) = wave.ListAllColor[group].listDone;

    for (const Ref<Unit>& unit : wave.ListDone) {
        if (!unit) continue;
        const auto holds = [&](const auto& group) { return std::ranges::count(group, unit) > 0; };
        // A unit that no group lists goes to the group whose anchor object is its parent, or to
        // group 0 if its parent is no anchor. With five units in group 2's own list, the first
        // such child of groupenemy[2] gets index 5 and the next one 6.
        if (std::ranges::none_of(groups, holds)) {
            const auto anchor = std::ranges::find(wave.groupenemy, Ref<Object>(unit->object.Parent()));
            groups.at(anchor == wave.groupenemy.end() ? 0 : anchor - wave.groupenemy.begin()).push_back(unit);
        }
        // This search cannot fail: a unit that was in no group has just been added to one.
        const auto group = std::ranges::find_if(groups, holds);
        live.push_back({unit, int(group - groups.begin()), int(std::ranges::find(*group, unit) - group->begin())});
    }
    return live;
}

const Command state("state", [](Session&, const Words&) {
    constexpr std::array kScenes{"begin", "home", "gameplay"}, kOutcomes{"None", "Win", "Lose"};
    // A negative scene index, which has no entry in the array, gives an empty name.
    Answer answer{{"scene", Scene::Index() < 0 ? "" : kScenes.at(Scene::Index())},
                  {"playType", ClassPlayerPreft::typePlay.Get()},
                  {"playing", IsPlaying()}};
    // Without a controller the answer keeps to the fields above and `timeScale`. With one but
    // outside gameplay, `wave` is 0 because the wave manager is not asked.
    if (const Done_GameController* session = Done_GameController::Current.Get()) {
        const auto shots = Scene::FindAll<BuletPlayerController>();
        answer.update(Answer{
            {"outcome", kOutcomes.at(int(session->stateWinLose))},
            {"wave", InGameplay() ? WaveManager::Current->noOfWaveOfThisLevel : 0},
            {"lives", session->life},
            {"score", session->campaignScore},
            {"coins", session->BonusCoin},
            {"fighter", session->typeFighter},
            {"bulletLevel", session->levelOfBullet},
            {"power", session->power},
            {"x", session->fighter->Position().x},
            {"y", session->fighter->Position().y},
            {"enemies", LiveUnits().size()},
            {"enemyBullets", Contacts::All(MaskOf(kEnemyShotLayer) | MaskOf(kPatternShotLayer)).size()},
            {"playerBullets", std::ranges::count_if(shots, &Component::IsLive)},
        });
    }
    answer["timeScale"] = Time::scale;
    return answer;
});

const Command units("units", [](Session&, const Words&) {
    Answer list = Answer::array();
    for (const auto& [unit, group, index] : LiveUnits()) {
        // `boss` is null for a unit that is not a boss, so an ID_BOSS of 0 stays distinct from no
        // boss.
        list.push_back({{"group", group},
                        {"index", index},
                        {"x", unit->object.Position().x},
                        {"y", unit->object.Position().y},
                        {"health", unit->currentHealth},
                        {"boss", unit->isBoss ? Answer(unit->ID_BOSS) : Answer()}});
    }
    return Answer{{"units", list}};
});

const Command play("play CODE", [](Session& session, const Words& words) {
    const int code = words.Int(0);
    const auto home = ManagerUIHome::current;
    if (!home) throw std::runtime_error("a level is chosen in the home scene");
    Done_GameController& controller = *Done_GameController::Current;
    controller.ChosenLvCampaign = false;
    // The pre-level screen picks the highest open difficulty; one that the script has stored holds over that.
    const auto difficulty =
        ClassPlayerPreft::difficulty.Exists() ? std::optional(ClassPlayerPreft::difficulty.Get()) : std::nullopt;
    // The stored difficulty has to be read before this call, and is written back after the wait
    // and just before StartPlay. Whatever the screen stored in between is thus overwritten.
    controller.luachontenman(code);
    // These codes wait for a screen's start button.
    const bool opensShop =
        code == LevelCode::kEndless || (code <= kCampaignLevelCount && ClassPlayerPreft::LevelName.Exists());
    if (opensShop) {
        session.Wait(0.6f);
        if (difficulty) ClassPlayerPreft::difficulty.Set(*difficulty);
        home->formMiniShop->StartPlay();
    }
    if (code == LevelCode::kDailyChosenFighter || code == LevelCode::kTryOut) controller.StartGame();

    // The limit is fixed once, on entry: at 42 seconds of session time, the loop gives up when a
    // step has taken it past 52.
    for (const float limit = session.Seconds() + 10.f; !InGameplay(); session.Step()) {
        if (session.Seconds() > limit) throw std::runtime_error("that code starts no session");
    }
    session.Step();
    return Answer{};
});

// Finishes a boss that has broken up. Each part comes before those that it breaks into.
void KillParts(const Unit& boss) {
    // Whether a collider is live is asked when the loop reaches that part, not when the list is
    // made. A part that comes alive because an earlier one broke is therefore hit in the same
    // pass.
    for (Unit* part : boss.object.FindAllInChildren<Unit>()) {
        if (part->Mycollider2D->IsLive()) part->TakeDamage(part->currentHealth);
    }
}

const Command kill("kill [GROUP] [INDEX]", [](Session&, const Words& words) {
    // A group alone is refused, so that it is not taken for a wish to kill the whole group.
    if (words.Count() == 1) throw Mistake("kill takes a group and an index, or neither");
    RunningSession();
    int hit = 0;
    for (const auto& [unit, group, index] : LiveUnits()) {
        // LiveUnits was taken before the first blow. A death can take other units with it, so a
        // reference from that list may be empty by now.
        if (!unit || (words.Count() == 2 && (group != words.Int(0) || index != words.Int(1)))) continue;
        // One at 0 is hatching or breaking up already.
        if (unit->currentHealth > 0.f) unit->TakeDamage(unit->currentHealth);
        // The blow above may have removed the unit, hence the second test of the reference.
        if (unit && unit->specialBoss != SpecialBoss::none) KillParts(*unit);
        ++hit;
    }
    // With no arguments, an empty field is no error and the answer is 0 units.
    if (hit == 0 && words.Count() == 2) throw std::runtime_error("there is no such unit");
    return Answer{{"units", hit}};
});

const Command die("die", [](Session&, const Words&) {
    // The invulnerable pilot passes the ship off as a shield.
    RunningSession().fighter->tag = Tag::kPlayer;
    KillFighter(*RunningSession().doneDestroyByContactPlayer().bodyCollider);
    // Success is judged by the effect: a kill that worked has turned play off by now.
    if (IsPlaying()) throw std::runtime_error("nothing can hit the fighter between two waves");
    return Answer{};
});

const Command drop("drop KIND", [](Session&, const Words& words) {
    const Vec2 aboveShip = RunningSession().fighter->Position() + Vec2{0.f, 2.f};
    ManageSpawPresent::current->InstantPresent(words.Int(0), aboveShip);
    return Answer{};
});

// Shows a fighter at once, as a ship at gun level 1, at its gun level limit (a robot, if its transformer is owned),
// or in power mode at that limit. It clears the presents that fall, which would change it again.
const Command fighter("fighter N ship|limit|power", [](Session&, const Words& words) {
    // The form is the place of the word in the list: 0 for ship, 1 for limit, 2 for power.
    const int id = words.Int(0), form = words.Choice(1, {"ship", "limit", "power"});
    // Checked before the first change, so a wrong number leaves the running fight as it was.
    if (id < 0 || id >= kFighterCount) throw Mistake("there is no fighter " + words.Text(0));
    Done_GameController& controller = RunningSession();
    for (Collider* drop : Contacts::All(MaskOf(kDropLayer))) drop->object.SetActive(false);
    controller.Turn_Off_Fire();
    // The level is set ahead of ShowImagePlayer and Addition_Bullet, so both run with the new
    // value in place. Power mode comes last, on top of the finished fighter.
    controller.levelOfBullet = form == 0 ? 1 : ClassPlayerPreft::GetLimitLv(id);
    controller.ShowImagePlayer(id);
    controller.Addition_Bullet(0);
    if (form == 2) controller.Turn_On_StatePow();
    return Answer{};
});

const Command bomb("bomb", [](Session&, const Words&) {
    // Called only to throw when play is off.
    RunningSession();
    ManageSpawPresent::current->DestroyByNewAtomBoom();
    return Answer{};
});

const Condition playing("playing", IsPlaying);
const Condition enemies("enemies", [] { return !LiveUnits().empty(); });
// Stays true after play has stopped, since it looks at the outcome and not at Game_state.
const Condition over("over",
                     [] { return InGameplay() && Done_GameController::Current->stateWinLose != StateWinLose::None; });

}  // namespace
}  // namespace hf::playtest
