#pragma once

#include <memory>

#include "platform/Analytics.h"
#include "platform/GameServices.h"
#include "platform/HouseAds.h"
#include "platform/Http.h"
#include "platform/Links.h"
#include "platform/Notifier.h"

namespace hf {

// The platform's clients. A new set opens no link, writes no file and shows no notification; the application swaps in
// the desktop's parts before the first scene loads.
class Clients {
public:
    static Clients& Get();
    // Starts again with a new set, made from the current settings.
    static Clients& Reset();

    // Once a frame: moves the requests on, and hands out the answers that are due.
    void Poll(float seconds);

    Later later;
    // What the desktop's ad, consent and leaderboard clients ask the game's widgets to draw.
    HouseAdStage adStage;
    HouseConsent consent{later};
    LocalGameServices gameServices{later};

    std::unique_ptr<Http> http = MakeCurlHttp();
    std::unique_ptr<Links> links = std::make_unique<Links>();
    std::unique_ptr<Analytics> analytics = std::make_unique<Analytics>();
    std::unique_ptr<Analytics> attribution = std::make_unique<Analytics>();
    std::unique_ptr<Notifier> notifier = std::make_unique<Notifier>();
    std::unique_ptr<AdClient> mediation =
        std::make_unique<HouseAds>(Settings::current.ads.name, Settings::current.ads.supply, adStage, later);
    std::unique_ptr<AdClient> secondAds = std::make_unique<HouseAds>(
        Settings::current.secondAds.name, Settings::current.secondAds.supply, adStage, later);
};

}  // namespace hf
