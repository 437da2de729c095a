/*
 * Passes purchases and video ads to the game's service facade, then steps the session long enough
 * for the platform's events to come back before the next command runs.
 */
#include "../Command.h"
#include "../Session.h"
#include "platform/Clients.h"
#include "services/Vek_Interface.h"

namespace hf::playtest {
namespace {

// The platform's events take a frame or two to arrive.
constexpr float kEventSeconds = 0.1f;

Vek_Interface& Facade() {
    if (!Vek_Interface::Current) throw std::runtime_error("the game has not started");
    return *Vek_Interface::Current;
}

const Command buy("buy ID", [](Session& session, const Words& words) {
    Facade().PurchaseItem(words.Int(0));
    session.Wait(kEventSeconds);
    return Answer{};
});

const Command video("video ID", [](Session& session, const Words& words) {
    const HouseAdStage& stage = Clients::Get().adStage;
    if (stage.Showing()) throw std::runtime_error("an ad is showing already");
    Facade().ShowVideoAd(words.Int(0));
    // ShowVideoAd's own result is not used here; the stage tells whether an ad came up.
    if (!stage.Showing()) throw std::runtime_error("no video is ready");
    // Covers the rest of the ad and then twice the usual delay for events.
    session.Wait(stage.SecondsLeft() + 2 * kEventSeconds);
    return Answer{};
});

}  // namespace
}  // namespace hf::playtest
