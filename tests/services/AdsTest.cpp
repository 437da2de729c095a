/*
 * Drives video, interstitial, app-open and rectangle ads, then notifications and the parsing of
 * mediation text, by stepping the engine and reading what changed. The ad tests enter home, set
 * how the two ad sources answer, trigger an ad and run long enough for loads, playback and
 * callbacks. Clients, Settings, Store and Time are global, so each step starts from what the one
 * before it left.
 */
#include "ServicesTest.h"
#include "core/screens/ManageUIAllScene.h"
#include "services/ads/MediationInfo.h"
#include "services/ads/MrecManager.h"
#include "services/ads/PanelLoadingShowAds.h"
#include "services/ads/Vek_Ad.h"
#include "services/notify/NotificationSetup.h"

namespace hf {
namespace {

using testing::ElementsAre;

class Ads : public ServicesTest {
protected:
    // Waits until the ads have loaded.
    void Enter() {
        EnterHome();
        Engine::Run(2.f);
    }
    static HouseAdStage& Stage() { return Clients::Get().adStage; }
    // The callback keeps a reference to the counter, so the counter must outlive every engine step
    // in which the ad may still end.
    static Callback<> Count(int& calls) {
        return {Facade(), [&calls] { ++calls; }};
    }
};

TEST_F(Ads, AVideoSuspendsTheGameAndPaysOnlyAtItsEnd) {
    Enter();
    int paid = 0, failed = 0;
    Facade().ShowVideoAd(1, Count(paid), Count(failed));
    Engine::Run(0.1f);
    // Read once the ad is already up: game time must then stand still through 4.5 seconds of
    // engine time.
    const float before = Time::Now();
    Engine::Run(4.5f);
    EXPECT_EQ(Time::Now(), before);
    ASSERT_TRUE(Press("HouseAdScreen.Skip"));
    Engine::Run(0.5f);
    EXPECT_EQ(std::pair(paid, failed), std::pair(0, 1));

    // The counters carry over. This video runs to its end unskipped, so paid goes to 1 while
    // failed stays at 1.
    Facade().ShowVideoAd(1, Count(paid), Count(failed));
    Engine::Run(5.5f);
    EXPECT_EQ(std::pair(paid, failed), std::pair(1, 1));
    EXPECT_GT(Time::Now(), before);
}

TEST_F(Ads, AnInterstitialAttemptEndsExactlyOnceWhateverTheSourcesDo) {
    using enum AdSupply;
    // Each row holds the first source's supply, the second's, and whether an ad appears. NoFill
    // passes the attempt on to the second source, but FailToShow ends it even when the second
    // could fill.
    const std::tuple<AdSupply, AdSupply, bool> cases[] = {{Fill, NoFill, true},
                                                          {NoFill, Fill, true},
                                                          {NoFill, NoFill, false},
                                                          {FailToShow, Fill, false},
                                                          {NoFill, FailToShow, false}};
    Enter();
    for (const auto& [first, second, shows] : cases) {
        SCOPED_TRACE(int(first) * 10 + int(second));
        Settings::current.ads.supply = first;
        Settings::current.secondAds.supply = second;
        Clients::Get().mediation->Load(AdFormat::Interstitial, "unit");
        Clients::Get().secondAds->Load(AdFormat::Interstitial, "unit");
        Engine::Run(0.5f);

        int ended = 0;
        const int counted = Store::GetInt("ShowInterCount");
        const auto cover = ManageUIAllScene::current->panelLoadingShowAds;
        cover->Show(-1.f);
        Facade().ShowInterstitialAd(Count(ended));
        Engine::Run(1.f);
        EXPECT_EQ(ended, shows ? 0 : 1);
        EXPECT_EQ(Time::scale, shows ? 0.f : 1.f);
        if (shows) Press("HouseAdScreen.Skip");
        Engine::Run(1.f);
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(Time::scale, 1.f);
        EXPECT_FALSE(cover->object.IsActive());
        // The attempt is counted once even when no ad appeared.
        EXPECT_EQ(Store::GetInt("ShowInterCount"), counted + 1);
    }
}

TEST_F(Ads, FailedLoadsBackOffOrClimbTheTiers) {
    struct Spy : HouseAds {
        using HouseAds::HouseAds;
        std::map<AdFormat, std::vector<std::string>> units;
        std::vector<float> rewardedAt;
        void Load(AdFormat format, const std::string& unitId) override {
            units[format].push_back(unitId);
            if (format == AdFormat::Rewarded) rewardedAt.push_back(Time::Now());
            HouseAds::Load(format, unitId);
        }
    };
    static constexpr AdSupply kNoFill = AdSupply::NoFill;
    Clients& clients = Clients::Get();
    // The clients take ownership and the raw pointers stay for reading. Both go in before
    // EnterHome so that the first loads are recorded too.
    auto *first = new Spy("first", kNoFill, Stage(), clients.later),
         *second = new Spy("second", kNoFill, Stage(), clients.later);
    clients.mediation.reset(first);
    clients.secondAds.reset(second);
    EnterHome();
    Engine::Run(200.f);

    std::vector<int> waits;
    // The seven waits add up to 190 seconds, so a run of 200 sees them all; the next retry would
    // come only at 254. The cast drops fractions of a second.
    for (std::size_t i = 1; i < first->rewardedAt.size(); ++i)
        waits.push_back(int(first->rewardedAt[i] - first->rewardedAt[i - 1]));
    EXPECT_THAT(waits, ElementsAre(2, 4, 8, 16, 32, 64, 64));
    EXPECT_THAT(second->units[AdFormat::AppOpen], ElementsAre("app-open-1", "app-open-2", "app-open-3"));
}

TEST_F(Ads, AReturnShowsAnAppOpenAdUnlessOneJustClosedOrAdsAreRemoved) {
    Enter();
    Facade().isJustLaunch = false;
    const auto showsOnReturn = [] {
        Facade().OnReturnToApp();
        Engine::Run(0.5f);
        const bool shows = Stage().Showing() == AdFormat::AppOpen;
        Stage().Close();
        Engine::Run(0.5f);
        return shows;
    };
    EXPECT_TRUE(showsOnReturn());
    EXPECT_FALSE(showsOnReturn());
    Engine::Run(8.f);
    // A return right after the rating request shows no ad; one six seconds later does.
    Facade().RateInApp();
    EXPECT_FALSE(showsOnReturn());
    Engine::Run(5.f);
    EXPECT_TRUE(showsOnReturn());
    Engine::Run(9.f);
    Store::SetInt("removeAdsForeverSub", 1);
    EXPECT_FALSE(showsOnReturn());
}

TEST_F(Ads, TheRectangleStaysWhileAnyScreenWantsIt) {
    Enter();
    // As on the pause screen.
    Time::scale = 0.f;
    Object &one = Scene::Root().AddChild("One"), &two = Scene::Root().AddChild("Two");
    one.Add<ObjectMrec>();
    two.Add<ObjectMrec>();
    Engine::Run(0.2f);
    one.SetActive(false);
    EXPECT_TRUE(Stage().mrec.visible);
    two.SetActive(false);
    Engine::Run(0.2f);
    EXPECT_FALSE(Stage().mrec.visible);
}

TEST_F(Ads, ANotificationFarAheadKeepsItsDelayAndABadOneIsDropped) {
    struct Recorder : Notifier {
        std::vector<NotificationRequest> requests;
        void Notify(NotificationRequest request) override { requests.push_back(request); }
    };
    auto* notifier = new Recorder;
    Clients::Get().notifier.reset(notifier);
    // The object is inactive before the component is added, and send() activates it briefly, so
    // each send uses the fields as they stand at that moment.
    auto& setup = Scene::Root().AddChild("Setup").SetActive(false).Add<NotificationSetup>();
    const auto send = [&] { setup.object.SetActive(true).SetActive(false); };
    setup.ColorEnabled = setup.ScheduleEnabled = true;
    setup.IconColor = {0.5f, 0.25f, 1.f};
    // Four years with one leap day are 4 × 365 + 1 = 1461 days, or 126,230,400,000 ms, far more
    // than 32 bits can hold.
    setup.StartSchedule.Year += 4;
    send();
    setup.delay.Seconds = -1;
    send();
    // The delay is made valid again first, so the month alone spoils the third send.
    setup.delay.Seconds = 1;
    setup.StartSchedule.Month = 13;
    send();

    ASSERT_EQ(notifier->requests.size(), 1u);
    const NotificationRequest& request = notifier->requests[0];
    EXPECT_NEAR(double(request.firstDelayMs), 1461 * 86400e3, 1000.0);
    // Colour parts are cut, not rounded: 0.5 × 255 = 127.5 gives 7F and 0.25 × 255 = 63.75 gives
    // 3F.
    EXPECT_EQ(std::tuple(*request.color, request.intervalMs, request.repeats), std::tuple("#7F3FFF", 15000, 19));
}

TEST(MediationInfo, SkipsAFaultyNetworkAndHandsOutInstancesInTurn) {
    const std::string shared =
        R"({"controllerConfig":{"instancesMap":{"rewardedVideo":[{"demandGroupName":"SupersonicAds","instances":["a","b"]}]}}})";
    // Both full records list a and b, yet the first gets a and the next b, and the short record
    // between them uses up no turn. Only the flag "1" reads as True.
    std::vector<std::string> read;
    for (const auto& network :
         MediationInfo::GetAdsInformation("0~~~MyHouse~~~1~~~" + shared + "$$$1~~~Short$$$2~~~Two~~~x~~~" + shared +
                                          R"($$$3~~~Three~~~0~~~{"zoneId":"z"})"))
        read.push_back(network.ToString());
    EXPECT_THAT(read, ElementsAre("MyHouse;True;a;House", "Two;False;b;Other", "Three;False;z;Other"));
}

}  // namespace
}  // namespace hf
