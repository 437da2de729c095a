#include <set>

#include "../Command.h"
#include "../Session.h"
#include "../Widgets.h"
#include "core/state/ClassPlayerPreft.h"
#include "engine/base/Random.h"
#include "engine/base/Screen.h"

namespace hf::playtest {
namespace {

constexpr float kDeadEndSeconds = 30.f;

// Uses the game at random. It has a stream of its own, so that the game's stays as a player would find it.
class Monkey {
public:
    explicit Monkey(Session& played) : session(played), random(~Random::game.State()) {}

    void Act() {
        WaitForAWayOn();
        const auto buttons = ReachableButtons();
        const int roll = random.Range(0, 100);
        // The pause button is often the only one in play, and pressing it most of the time would leave no play.
        if (!buttons.empty() && roll < (IsPlaying() ? 10 : 70)) {
            session.Tap(buttons[std::size_t(random.Range(0, int(buttons.size())))].pixel);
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
        CheckPurse();
    }

    std::set<std::string> screens;

private:
    bool IsPlaying() const { return playing && playing(); }
    Vec2 AnyPixel() { return Screen::size * Vec2{random.Range(0.f, 1.f), random.Range(0.f, 1.f)}; }

    [[noreturn]] static void Fail(const std::string& what) {
        throw std::runtime_error(what + "; the open screens are " + Show(OpenScreens()));
    }

    static void CheckPurse() {
        for (const StoredInt& balance : {ClassPlayerPreft::gold, ClassPlayerPreft::gem}) {
            if (balance.Get() < 0) Fail("a debt: " + balance.Name() + " is " + std::to_string(balance.Get()));
        }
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
};

const Command monkey("monkey STEPS", [](Session& session, const Words& words) {
    Monkey player(session);
    for (int steps = words.Int(0); steps > 0; --steps) player.Act();
    return Answer{{"screens", player.screens}};
});

}  // namespace
}  // namespace hf::playtest
