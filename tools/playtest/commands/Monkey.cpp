#include <map>
#include <optional>
#include <set>

#include "../Command.h"
#include "../Session.h"
#include "../Widgets.h"
#include "../pilot/Pilot.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/state/GameTypes.h"
#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "session/Done_GameController.h"
#include "session/units/Done_DestroyByContact.h"
#include "waves/WaveManager.h"

namespace hf::playtest {
namespace {

constexpr float kDeadEndSeconds = 30.f;
// Of the plays that begin, how many a pilot flies to the end or to a defeat: out of 10.
constexpr int kFlownByAShield = 4, kFlownMortal = 2;
// A play in which for so long, by the game's clock, no wave ends, nothing scores and no enemy is hurt or comes or
// goes, has stalled.
constexpr float kStalledSeconds = 240.f;

// What a player presses on the way into a play, after the dot of the operation. Off play, the monkey often picks one
// of these, for a way in takes several presses in a row.
const std::set<std::string, std::less<>> kWaysIn{"AutoSelect",   "TapLevel", "PressBossBtn", "PressEndlessBtn",
                                                 "PressEndLess", "OkBoss",   "OkEndless",    "StartPlay",
                                                 "StartGame",    "Start",    "Start_",       "ClickDailyChallenger",
                                                 "NextLevel",    "RePlay",   "Replay_"};
constexpr int kTowardsPlay = 40;

bool LeadsIntoPlay(const Button& button) {
    return std::ranges::any_of(button.handlers, [](const Handler& handler) {
        return handler.name == "FormDailyChallenger.Open" || kWaysIn.contains(OperationOf(handler.name));
    });
}

// Where no way in shows, a screen covers it.
bool LeadsBack(const Button& button) {
    return std::ranges::any_of(button.handlers, [](const Handler& handler) {
        const std::string_view operation = OperationOf(handler.name);
        return operation.starts_with("Close") || operation.starts_with("Back") || operation == "ClickOK";
    });
}

std::string PlayName(int type) {
    static const std::map<int, std::string> names{{PlayType::kCampaign, "campaign"},
                                                  {PlayType::kEndless, "endless"},
                                                  {PlayType::kBoss, "boss"},
                                                  {PlayType::kTryOut, "try-out"},
                                                  {PlayType::kDesigned, "designed"},
                                                  {PlayType::kDaily, "daily"},
                                                  {PlayType::kDailyChosenFighter, "daily with a chosen fighter"}};
    const auto found = names.find(type);
    return found == names.end() ? "play type " + std::to_string(type) : found->second;
}

std::vector<const Done_DestroyByContact*> LiveEnemies() {
    std::vector<const Done_DestroyByContact*> live;
    for (const Done_DestroyByContact* unit : Scene::FindAll<Done_DestroyByContact>()) {
        if (unit->IsLive()) live.push_back(unit);
    }
    return live;
}

// Uses the game at random. It has a stream of its own, so that the game's stays as a player would find it. Some plays
// it hands to a pilot, shielded or not, so that they reach their bosses and their ends; in those it only now and then
// presses a button.
class Monkey {
public:
    explicit Monkey(Session& played) : session(played), random(~Random::game.State()) {
        session.beforeStep["monkey"] = [this] {
            if (pilot) pilot->Fly();
        };
    }
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;
    ~Monkey() {
        Land();
        session.beforeStep.erase("monkey");
    }

    void Act() {
        WaitForAWayOn();
        auto buttons = ReachableButtons();
        const bool inPlay = InPlay();
        if (!inPlay && random.Range(0, 100) < kTowardsPlay) {
            for (const auto leads : {LeadsIntoPlay, LeadsBack}) {
                auto ways = buttons;
                std::erase_if(ways, [&](const ReachableButton& reachable) { return !leads(*reachable.button); });
                if (ways.empty()) continue;
                buttons = ways;
                break;
            }
        }
        const int roll = random.Range(0, 100);
        // The pause button is often the only one in play, and pressing it most of the time would leave no play.
        const int pressing = !inPlay ? 70 : pilot ? 1 : 10;
        if (!buttons.empty() && roll < pressing) {
            session.Tap(buttons[std::size_t(random.Range(0, int(buttons.size())))].pixel);
        } else if (pilot && IsPlaying() && roll < 98) {
            session.Wait(random.Range(0.5f, 3.f));
        } else if (roll < 84) {
            Drag();
        } else if (roll < 92) {
            session.Tap(AnyPixel());
        } else if (roll < 98) {
            session.Wait(random.Range(0.5f, 3.f));
        } else {
            session.LeaveAndReturn(roll == 99);
        }
        session.Wait(random.Range(0.f, 0.5f));
        for (const std::string& name : OpenScreens()) screens.insert(name);
        FollowThePlay();
        CheckPurse();
    }

    std::set<std::string> screens;
    // How often each kind of play began, was won or was lost, and how many boss fights were seen.
    std::map<std::string, int> plays;

private:
    bool IsPlaying() const { return playing && playing(); }
    // From the session's start to its outcome, with its pauses.
    static bool InPlay() {
        const Done_GameController* controller = Done_GameController::Current.Get();
        return InGameplay() && controller && controller->stateWinLose == StateWinLose::None;
    }
    Vec2 AnyPixel() { return Screen::size * Vec2{random.Range(0.f, 1.f), random.Range(0.f, 1.f)}; }

    [[noreturn]] static void Fail(const std::string& what) {
        throw std::runtime_error(what + "; the open screens are " + Show(OpenScreens()));
    }

    static void CheckPurse() {
        for (const StoredInt& balance : {ClassPlayerPreft::gold, ClassPlayerPreft::gem}) {
            if (balance.Get() < 0) Fail("a debt: " + balance.Name() + " is " + std::to_string(balance.Get()));
        }
    }

    void FollowThePlay() {
        const Done_GameController* controller = Done_GameController::Current.Get();
        const StateWinLose outcome = controller && InGameplay() ? controller->stateWinLose : StateWinLose::None;
        if (!InGameplay() || (ended && outcome == StateWinLose::None)) {
            began = ended = sawBoss = false;
            Land();
        }
        if (!InGameplay()) return;
        const std::string name = PlayName(ClassPlayerPreft::typePlay.Get());
        if (!began && IsPlaying()) {
            began = true;
            ++plays[name + " began"];
            const int roll = random.Range(0, 10);
            if (roll < kFlownByAShield + kFlownMortal) pilot.emplace(roll < kFlownByAShield);
            progress = {};
        }
        const auto enemies = IsPlaying() ? LiveEnemies() : std::vector<const Done_DestroyByContact*>{};
        if (began && !sawBoss && std::ranges::any_of(enemies, &Done_DestroyByContact::isBoss)) {
            sawBoss = true;
            ++plays["boss fights in " + name];
        }
        if (began && IsPlaying()) CheckProgress(*controller, enemies);
        if (began && !ended && outcome != StateWinLose::None) {
            ended = true;
            ++plays[name + (outcome == StateWinLose::Win ? " won" : " lost")];
            Land();
        }
    }

    void CheckProgress(const Done_GameController& controller,
                       const std::vector<const Done_DestroyByContact*>& enemies) {
        float health = 0.f;
        for (const Done_DestroyByContact* unit : enemies) health += unit->currentHealth;
        const Progress now{WaveManager::Current->noOfWaveOfThisLevel, controller.campaignScore, int(enemies.size()),
                           health};
        if (now != progress || !madeAt) {
            progress = now;
            madeAt = Time::Now();
        } else if (Time::Now() - *madeAt > kStalledSeconds) {
            Fail("a stalled play: wave " + std::to_string(now.wave) + " of " +
                 PlayName(ClassPlayerPreft::typePlay.Get()) + " level " +
                 std::to_string(ClassPlayerPreft::mandangchon.Get() + 1) + ", with " + std::to_string(now.enemies) +
                 " enemies, has not changed for " + std::to_string(int(kStalledSeconds)) + " s");
        }
    }

    void Land() {
        if (pilot) pilot->Leave();
        pilot.reset();
        madeAt.reset();
    }

    void Drag() {
        const Vec2 from = AnyPixel(), to = AnyPixel();
        const int frames = random.Range(4, 40);
        session.Touch(from);
        for (int frame = 1; frame <= frames; ++frame) session.Move(Lerp(from, to, float(frame) / float(frames)));
        session.Release();
    }

    void WaitForAWayOn() {
        const float begin = session.Seconds();
        while (!IsPlaying() && ReachableButtons().empty()) {
            if (session.Seconds() - begin > kDeadEndSeconds) {
                Fail("a dead end: no play runs, and nothing can be pressed");
            }
            session.Tap(AnyPixel());
            session.Wait(0.25f);
        }
    }

    Session& session;
    RandomStream random;
    Condition::Test playing = Condition::Find("playing");
    std::optional<Pilot> pilot;
    bool began = false, ended = false, sawBoss = false;
    struct Progress {
        int wave = 0, score = 0, enemies = 0;
        float health = 0.f;
        bool operator==(const Progress&) const = default;
    };
    // What the play has come to, and when it last changed.
    Progress progress;
    std::optional<float> madeAt;
};

const Command monkey("monkey STEPS", [](Session& session, const Words& words) {
    Monkey player(session);
    for (int steps = words.Int(0); steps > 0; --steps) player.Act();
    return Answer{{"screens", player.screens}, {"plays", player.plays}};
});

}  // namespace
}  // namespace hf::playtest
