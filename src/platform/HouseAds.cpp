/*
 * Plays the part of an ad network and a consent form with the game's own screens. A load fills a
 * format's slot; a show then either opens the shared stage for a full-screen ad or makes an inline
 * place visible. What happens is told to the listener through `Later`, in the order it was posted.
 * The configured supply decides whether starting, loading or showing fails.
 */
#include "platform/HouseAds.h"

#include <spdlog/spdlog.h>

#include "platform/Store.h"

namespace hf {
namespace {

using Kind = AdEvent::Kind;

constexpr const char* kConsentKey = "adConsent";
// Sums of frame times miss a round figure by a hair.
constexpr float kSlack = 1e-3f;

}  // namespace

// The format's value is the index, so the names must keep the order of the enumerators.
const char* NameOf(AdFormat format) {
    static constexpr const char* names[] = {"INTER", "REWARDED", "APPOPEN", "BANNER", "MREC"};
    return names[int(format)];
}

bool HouseAdStage::Open(AdFormat format, std::function<void(bool)> closed) {
    if (showing) return false;
    showing = format;
    // `Length` reads `showing`, so the format has to be set first.
    secondsLeft = Length();
    onClosed = std::move(closed);
    return true;
}

float HouseAdStage::Length() const { return showing == AdFormat::AppOpen ? 4.f : 5.f; }

void HouseAdStage::Advance(float seconds) {
    // A closed ad may still be showing until `Clear`; its clock stands still meanwhile.
    if (!onClosed) return;
    secondsLeft -= seconds;
    if (secondsLeft <= kSlack) Close();
}

void HouseAdStage::Close() {
    // The callback is taken out before it runs, so a second `Close` does nothing. A five-second ad
    // closed after three has two left and gives false, which earns no reward.
    if (onClosed) std::exchange(onClosed, nullptr)(secondsLeft <= kSlack);
}

void HouseAds::Initialize(const std::string& /*sdkKey*/, std::function<void(bool)> done) {
    later.Post([this, done] { done(supply != AdSupply::FailToStart); });
}

void HouseAds::Load(AdFormat format, const std::string& unitId) {
    slots[format].unitId = unitId;
    // The old ad is given up at once, so an inline one disappears until the answer comes.
    slots[format].loaded = false;
    UpdateInline(format);
    later.Post([this, format, unitId] {
        const bool filled = supply == AdSupply::Fill || supply == AdSupply::FailToShow;
        slots[format].loaded = filled;
        UpdateInline(format);
        if (listener)
            listener({filled ? Kind::Loaded : Kind::LoadFailed, format, unitId, network, filled ? "" : "No fill"});
    });
}

bool HouseAds::IsReady(AdFormat format) const { return slots.contains(format) && slots.at(format).loaded; }

void HouseAds::Show(AdFormat format) {
    if (!InlinePlace(format)) return ShowFullScreen(format);
    slots[format].wanted = true;
    UpdateInline(format);
}

void HouseAds::Hide(AdFormat format) {
    slots[format].wanted = false;
    UpdateInline(format);
}

void HouseAds::StopAutoRefresh(AdFormat format) {
    if (auto* place = InlinePlace(format)) place->refreshes = false;
}

void HouseAds::ShowDebugger() { spdlog::info("Ad source {}: house ads only, nothing is mediated", network); }

void HouseAds::Raise(Kind kind, AdFormat format, std::string error) {
    // The event is built now, so it keeps this ad's unit id even if a new `Load` changes the slot
    // before delivery.
    later.Post([this, event = AdEvent{kind, format, slots[format].unitId, network, std::move(error)}] {
        if (listener) listener(event);
    });
}

void HouseAds::ShowFullScreen(AdFormat format) {
    const auto closed = [this, format](bool ranToEnd) {
        // Posted before the events, so the stage is already free when the listener hears `Hidden`
        // and may want to show another ad. The reward comes before `Hidden` too.
        later.Post([this] { stage.Clear(); });
        if (format == AdFormat::Rewarded && ranToEnd) Raise(Kind::RewardEarned, format);
        Raise(Kind::Hidden, format);
    };
    // The ad is used up here even if one of the next checks refuses it; showing again needs
    // another `Load`.
    if (!std::exchange(slots[format].loaded, false)) return Raise(Kind::DisplayFailed, format, "No ad is loaded");
    if (supply == AdSupply::FailToShow) return Raise(Kind::DisplayFailed, format, "The settings ask for a failure");
    if (!stage.Open(format, closed)) return Raise(Kind::DisplayFailed, format, "Another ad is showing");
    Raise(Kind::Displayed, format);
    Raise(Kind::Paid, format);
}

HouseAdStage::Inline* HouseAds::InlinePlace(AdFormat format) {
    if (format == AdFormat::Banner) return &stage.banner;
    return format == AdFormat::MRec ? &stage.mrec : nullptr;
}

void HouseAds::UpdateInline(AdFormat format) {
    auto* place = InlinePlace(format);
    if (!place) return;
    const bool visible = slots[format].wanted && slots[format].loaded && supply == AdSupply::Fill;
    // Paid once for each change from hidden to visible, so repeated calls of `Show` add nothing.
    if (visible && !place->visible) Raise(Kind::Paid, format);
    place->visible = visible;
}

void HouseConsent::RequestUpdate(Done done) {
    later.Post([done] { done(""); });
}

void HouseConsent::ShowFormIfRequired(Done done) {
    // Stored before the check, because `CloseForm` answers only while a callback is held.
    formClosed = std::move(done);
    if (CanRequestAds()) CloseForm("");
}

// A refusal is stored as 0 and counts as an answer here; `HasAgreed` tells the two apart.
bool HouseConsent::CanRequestAds() const { return Store::Has(kConsentKey); }

void HouseConsent::Answer(bool agreed) {
    Store::SetInt(kConsentKey, agreed);
    CloseForm("");
}

void HouseConsent::Withdraw() { CloseForm("The form was not answered"); }

bool HouseConsent::HasAgreed() { return Store::GetInt(kConsentKey) == 1; }

void HouseConsent::CloseForm(std::string error) {
    if (IsAsking()) later.Post([done = std::exchange(formClosed, nullptr), error] { done(error); });
}

}  // namespace hf
