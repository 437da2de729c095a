/*
 * Switches holding fire, and a Pilot that flies before each step of the session.
 */
#include <optional>

#include "../Command.h"
#include "../Session.h"
#include "../pilot/Pilot.h"
#include "session/guns/ManageObjectPoolPlayer.h"

namespace hf::playtest {
namespace {

const Command guns("guns on|off", [](Session&, const Words& words) {
    // In this list off is index 1, so off sets holdsFire.
    ManageObjectPoolPlayer::holdsFire = words.Choice(0, {"on", "off"}) == 1;
    return Answer{};
});

const Command autopilot("autopilot off|on|invulnerable", [](Session& session, const Words& words) {
    enum { kOff, kOn, kInvulnerable };
    // Static, because the beforeStep hook still uses it after this command returns; the hook is
    // erased whenever the pilot is reset.
    static std::optional<Pilot> pilot;

    const int mode = words.Choice(0, {"off", "on", "invulnerable"});
    if (pilot) pilot->Leave();
    pilot.reset();
    session.beforeStep.erase("autopilot");
    if (mode != kOff) {
        pilot.emplace(mode == kInvulnerable);
        session.beforeStep["autopilot"] = [] { pilot->Fly(); };
    }
    return Answer{};
});

}  // namespace
}  // namespace hf::playtest
