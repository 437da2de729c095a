#pragma once

#include <map>
#include <optional>

#include "platform/Ads.h"
#include "platform/Later.h"
#include "platform/Settings.h"

namespace hf {

// The desktop's ads are the game's own tips. This is what the ad clients want on screen; the game's widgets draw it.
class HouseAdStage {
public:
    // A small ad that shares the screen with the game.
    struct Inline {
        bool visible = false;
        bool refreshes = true;
    };
    Inline banner, mrec;

    // False if another full-screen ad is up.
    bool Open(AdFormat format, std::function<void(bool ranToEnd)> closed);
    std::optional<AdFormat> Showing() const { return showing; }
    // How long the full-screen ad runs in all, and from now. It closes by itself at its end.
    float Length() const;
    float SecondsLeft() const { return secondsLeft; }
    void Advance(float seconds);
    // Ends the ad. It stays up until its client calls `Clear`, so that the game learns of the end before it moves
    // again.
    void Close();
    void Clear() { showing.reset(); }

private:
    std::optional<AdFormat> showing;
    float secondsLeft = 0.f;
    std::function<void(bool)> onClosed;
};

// A source of house ads. They earn nothing, and say so.
class HouseAds : public AdClient {
public:
    HouseAds(std::string network, const AdSupply& supply, HouseAdStage& stage, Later& later)
        : network(std::move(network)), supply(supply), stage(stage), later(later) {}

    void Initialize(const std::string& sdkKey, std::function<void(bool)> done) override;
    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format) const override;
    void Show(AdFormat format) override;
    void Hide(AdFormat format) override;
    void StopAutoRefresh(AdFormat format) override;
    void ShowDebugger() override;

private:
    struct Slot {
        std::string unitId;
        bool loaded = false;
        bool wanted = false;
    };

    void Raise(AdEvent::Kind kind, AdFormat format, std::string error = {});
    void ShowFullScreen(AdFormat format);
    // Null for a full-screen format.
    HouseAdStage::Inline* InlinePlace(AdFormat format);
    void UpdateInline(AdFormat format);

    std::string network;
    const AdSupply& supply;
    HouseAdStage& stage;
    Later& later;
    std::map<AdFormat, Slot> slots;
};

// Asks whether the tips may be chosen from the player's progress, until there is an answer, which is stored.
class HouseConsent : public ConsentClient {
public:
    explicit HouseConsent(Later& later) : later(later) {}

    void RequestUpdate(Done done) override;
    void ShowFormIfRequired(Done done) override;
    bool CanRequestAds() const override;

    bool IsAsking() const { return formClosed != nullptr; }
    void Answer(bool agreed);
    // Takes the form down unanswered, so that the next start asks again.
    void Withdraw();
    static bool HasAgreed();

private:
    void CloseForm(std::string error);

    Later& later;
    Done formClosed;
};

}  // namespace hf
