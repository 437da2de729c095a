/*
 * Checks what purchases, rewarded videos, ladder boxes, the group link, sign-in and milestones
 * store, open or report. Expected gains are written as short text such as "gold 6000", which Read
 * turns into a map from store key to count. The grant tests wipe the keys they watch, trigger the
 * grant through Facade() or a screen and compare the store with the expected gains, so nothing
 * left by one case passes as a gain of the next. Reported events collect in a list that has to be
 * cleared before the step under test.
 */
#include <map>
#include <sstream>

#include "ServicesTest.h"
#include "core/screens/ManagerUIHome.h"
#include "core/screens/ManagerUIIngame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/MenuTest.h"
#include "meta/shop/FormFree.h"
#include "services/packs/Pack.h"
#include "services/screens/SuperAds.h"
#include "session/results/FormWinCampaign.h"

namespace hf {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Counts = std::map<std::string, int>;
using Grants = ServicesTest;

// What each pack adds to a player who has nothing. "P" is short for "Present". Null: another screen does the granting.
constexpr const char* kPacks[] = {
    /* 0 */ "",
    "gold 6000",
    "gold 2500",
    "gold 9000",
    "gold 16000",
    "gold 38000 CountEpicBox 1",
    /* 6 */ "gold 80000 CountEpicBox 5",
    "gold 230000",
    "gold 480000 CountUniqueBox 1",
    /* 9 */ "damua3 1 damua4 1 damua5 1 damua6 1 damua6_countEnemy 77",
    "P0 20 P1 20 P2 20 P3 20 P4 20",
    /* 11 */ "P2 20 P3 20 P4 20 damua6 1 damua6_countEnemy 77 gold 50000",
    "P1 20 P2 20 P4 20 gold 15000",
    /* 13 */ "P7 2 P8 2 P9 2 P10 2 testpack2 1",
    "P7 15 P8 15 P9 15 P10 15 testpack1 1",
    "P0 20 P1 20",
    /* 16 */ "P2 20 P3 20 P4 20",
    "damua3 1 damua3_countEnemy 77",
    "damua4 1 damua4_countEnemy 77",
    /* 19 */ "damua5 1 damua5_countEnemy 77",
    "damua6 1 damua6_countEnemy 77",
    /* 21 */ "P0 20",
    "P1 20",
    "P2 20",
    "P3 20",
    "P4 20",
    "x2coin 1",
    "gem 30",
    "gem 100",
    "gem 250",
    /* 30 */ "gem 550 CountEpicBox 1",
    "gem 1250 CountEpicBox 5",
    "gem 4500",
    "gem 7000",
    "gem 10000 CountUniqueBox 1",
    /* 35 */ "gold 2500 P4 4 gem 30 StartOffer 1",
    "gold 10000 damua3 1 damua3_countEnemy 77 P1 20 gem 60 GreatOffer 1",
    /* 37 */ "gold 80000 damua5 1 damua5_countEnemy 77 P0 20 P2 20 P3 10 gem 100 SuperOffer 1",
    "type2 1",
    "type4 1",
    /* 40 */ nullptr,
    "P0 12 P1 12 P2 12 P3 12 P4 12",
    "P2 10 P3 10 P4 10 damua6 1 damua6_countEnemy 77 gold 20000",
    /* 43 */ "P1 10 P2 10 P4 10 gold 7500",
    "P0 15 P1 15",
    "P2 12 P3 12 P4 12",
    "P2 8",
    "P3 12",
    "P4 12",
    "P1 10",
    /* 50 */ "P0 9",
    "type0 1",
    "type1 1",
    "type3 1",
    "damua3 1 damua3_countEnemy 77",
    "damua4 1 damua4_countEnemy 77",
    /* 56 */ "damua5 1 damua5_countEnemy 77",
    "damua6 1 damua6_countEnemy 77",
    "type3 1",
    "type4 1",
    "x2coin 1",
    /* 61 */ "gold 4000 gem 20",
    "gold 12000 gem 100 P0 2 P1 2 P4 2",
    "gold 30000 gem 150 CountEpicBox 8",
    "",
    "",
    /* 66 */ nullptr,
    "gold 2000 gem 10 P1 1 P2 1 removeAdsForeverSub 1 X2DailyTask 1 SaleUpgradeFighter 1"};

// Reads pairs of key and count: "P7 2" becomes Present7 with 2, and null gives an empty map. Any
// key with a capital P is expanded this way, so one like PaidUser cannot be written in these
// texts.
Counts Read(const char* text) {
    Counts counts;
    std::istringstream words(text ? text : "");
    for (std::string key; words >> key;) words >> counts[key.starts_with('P') ? "Present" + key.substr(1) : key];
    return counts;
}

TEST_F(Grants, EveryPackGivesItsContentsAndNothingOfAnotherPacks) {
    // The union of the keys of all packs; the counts in it do not matter. Looking up every one of
    // them after each purchase is what reveals a gain that belongs to another pack.
    Counts everyKey;
    for (const char* pack : kPacks) everyKey.merge(Read(pack));
    EnterHome();
    // Ids are indexes into both lists, so a pack added without a row here stops the test before
    // the loop.
    ASSERT_EQ(Facade().IAP.size(), std::size(kPacks));
    // The _countEnemy entries of the table expect this same 77, so the two must change together.
    // Q0 is not among the keys wiped below and keeps its value through the whole loop.
    Store::SetInt("Q0", 77);

    for (int id = 0; id < std::ssize(kPacks); ++id) {
        SCOPED_TRACE(id);
        for (const auto& entry : everyKey) Store::Delete(entry.first);
        for (const char* key : {"VipPoint", "PaidUser", "removeAdsForever"}) Store::Delete(key);
        // Set anew for each pack so that the purchase has something to remove.
        Store::SetInt("FreeUser", 1);
        Facade().PurchaseItem(id);

        Counts got;
        for (const auto& entry : everyKey) {
            // A zero is skipped, so a key stored as 0 counts the same as a missing one.
            if (const int count = Store::GetInt(entry.first)) got[entry.first] = count;
        }
        // A null row skips only the comparison of contents; the points and the user flags below
        // are still checked.
        if (kPacks[id]) {
            EXPECT_EQ(got, Read(kPacks[id]));
        }
        // Points are the price rounded to a whole number, so they may lie up to half a point away
        // from it.
        EXPECT_NEAR(Store::GetFloat("VipPoint"), std::stof(Facade().IAP[id].PriceUSD), 0.5f);
        EXPECT_EQ(Store::GetInt("removeAdsForever") + Store::GetInt("PaidUser"), 2);
        EXPECT_FALSE(Store::Has("FreeUser"));
    }
}

TEST_F(Grants, ASaleRaisesOnlyTheCoinsOfCoinPacks) {
    // 38000 × 1.33 = 50540. The box in the same pack stays at 1, the gem pack stays at 30, and the
    // mixed offer 35 keeps its 2500 coins, so holding coins is not enough to make a pack a coin
    // pack.
    EXPECT_EQ(Pack::Find(5)->Contents(33.f)[0].amount, 50540);
    EXPECT_EQ(Pack::Find(5)->Contents(50.f)[1].amount, 1);
    EXPECT_EQ(Pack::Find(27)->Contents(50.f)[0].amount, 30);
    EXPECT_EQ(Pack::Find(35)->Contents(50.f)[0].amount, 2500);
}

TEST_F(Grants, VipPointsRoundToEvenAndAnUnknownPackGivesNone) {
    EnterHome();
    // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. A price that is no number
    // gives 0. Ids run from 0 to 67, so 68 and -1 fall just outside on either side.
    const std::tuple<int, const char*, float> cases[] = {
        {0, "2.5", 2}, {0, "3.5", 4}, {0, "free", 0}, {68, "9", 0}, {-1, "9", 0}};
    for (const auto& [id, price, points] : cases) {
        Store::Delete("VipPoint");
        Facade().IAP[0].PriceUSD = price;
        Facade().PurchaseItem(id);
        EXPECT_EQ(Store::GetFloat("VipPoint"), points) << id << " " << price;
    }
}

TEST_F(Grants, ASecondPackRestartsThePurchaseFlag) {
    EnterHome();
    Facade().PurchaseItem(0);
    Engine::Run(5.f);
    Facade().PurchaseItem(0);
    // The first purchase is now 14 seconds old and the second 9, and the flag still holds; at 10.5
    // seconds after the second it is gone. A timer left over from the first purchase would have
    // ended it too early.
    Engine::Run(9.f);
    EXPECT_TRUE(Facade().isOnPurchase);
    Engine::Run(1.5f);
    EXPECT_FALSE(Facade().isOnPurchase);
}

// The expected effect of one reward id. A default Reward describes an id that does nothing: no
// events and no gains.
struct Reward {
    enum Scene { Any, Home, Play } scene = Any;
    std::vector<std::string> events{};
    // Null: a screen decides.
    const char* gains = "";
};

// Ids left out, such as 1, 2, 8, 9, 19 and 22, are expected to give nothing in either scene.
const std::map<int, Reward> kRewards{
    {0, {Reward::Play, {"Reward_Replay"}}},
    {3, {Reward::Any, {"Reward_ShopCoins"}, "gold 100 Q112 1"}},
    {4, {Reward::Home, {"Reward_LuckyWheel"}, nullptr}},
    {5, {Reward::Home, {"Reward_ShopFree"}, "gold 100 Q112 1"}},
    {6, {Reward::Home, {}, "gem 1 Q113 1"}},
    {7, {Reward::Any, {}, "gem 1 Q113 1"}},
    {10, {Reward::Home, {"UpgradeByVideo"}, nullptr}},
    {11, {Reward::Home, {"UpgradeByVideo"}, nullptr}},
    {12, {Reward::Home, {"OpenBox_1byVideo"}, nullptr}},
    {13, {Reward::Home, {"OpenBox_2byVideo"}, nullptr}},
    {14, {Reward::Home, {"OpenBox_3byVideo"}, nullptr}},
    {15, {Reward::Home, {"OpenBox_4byVideo"}, nullptr}},
    {16, {Reward::Home, {"OpenBox_5byVideo"}, nullptr}},
    {17, {Reward::Play, {"RandomCoin_by_Video"}, nullptr}},
    {18, {Reward::Home, {"X2_DailyGift"}, nullptr}},
    {20, {Reward::Play, {}, nullptr}},
    {21, {Reward::Home, {}, "gold 1000 CountVideoPerDay 1 CountVideoBigAds 1"}},
};

class Rewards : public ServicesTest {
protected:
    // The callback takes no argument and pays whatever RewardId says, so the id is set first.
    // Clearing the events leaves only those of this payment.
    void Pay(int id) {
        events.clear();
        Facade().RewardId = id;
        Facade().OnRewardAdcallback();
    }

    void CheckEveryId(Reward::Scene here) {
        // The zeros only name the keys to watch.
        const Counts watched = Read("gold 0 gem 0 Q112 0 Q113 0 CountVideoPerDay 0 CountVideoBigAds 0");
        for (int id = 0; id <= 22; ++id) {
            SCOPED_TRACE(id);
            Reward reward = kRewards.contains(id) ? kRewards.at(id) : Reward{};
            // An id that belongs to the other scene must do nothing here: id 0 pays in play but is
            // held to an empty Reward at home.
            if (reward.scene != Reward::Any && reward.scene != here) reward = {};
            for (const auto& entry : watched) Store::Delete(entry.first);
            Store::SetInt("ShowRVCount", 20);
            Pay(id);

            // The counter goes up for every id, even one that pays nothing.
            EXPECT_EQ(Store::GetInt("ShowRVCount"), 21);
            EXPECT_THAT(events, testing::IsSupersetOf(reward.events));
            // Where a screen decides the gains, only the listed events are required and others may
            // come with them. Elsewhere the events must match exactly.
            if (!reward.gains) continue;
            EXPECT_EQ(events, reward.events);
            // A watched key that the gains do not name reads as 0 from the map, so an unexpected
            // gain fails as well.
            for (const auto& [key, none] : watched) EXPECT_EQ(Store::GetInt(key), Read(reward.gains)[key]) << key;
        }
    }
};

TEST_F(Rewards, AtHome) {
    EnterHome();
    CheckEveryId(Reward::Home);
}

TEST_F(Rewards, InPlay) {
    EnterGameplay();
    CheckEveryId(Reward::Play);
}

TEST_F(Rewards, EverySixthRandomCoinVideoIsBig) {
    EnterGameplay();
    for (int video = 1; video <= 12; ++video) {
        Store::Delete("gold");
        Pay(VideoReward::kRandomCoins);
        // Videos 6 and 12 pay 600 to 1499 coins, the others 200 to 599. The balance is wiped
        // before each one, so it holds a single payment.
        EXPECT_GE(Store::GetInt("gold"), video % 6 ? 200 : 600) << video;
        EXPECT_LT(Store::GetInt("gold"), video % 6 ? 600 : 1500) << video;
    }
}

TEST_F(Rewards, ALadderBoxPaysOnceAndOnlyWhileLit) {
    EnterHome();
    SuperAds& ladder = *ManagerUIHome::current->formSuperAds;
    // Claims the same box twice and returns the total, so a box that paid twice would show double.
    const auto claimTwice = [&](int box) {
        Store::Delete("gold");
        ladder.EarnBigAds(box);
        ladder.EarnBigAds(box);
        return Store::GetInt("gold");
    };
    Store::SetInt("CountVideoBigAds", 20);
    ladder.ResetAdsNewDay();
    EXPECT_FALSE(ladder.object.IsActiveInHierarchy());
    // The bar and the labels are brought up to date even while the screen is hidden.
    EXPECT_EQ(ladder.progress->fillAmount, 0.5f);
    EXPECT_EQ(ladder.countVideoBigAds[0]->text + " " + ladder.countVideoBigAds[2]->text, "10/10 20/50");
    EXPECT_EQ(claimTwice(1), 5000);
    EXPECT_EQ(claimTwice(2), 0);

    Store::SetInt("CountVideoBigAds", 100);
    EXPECT_EQ(claimTwice(3), 40000);
    // Claiming this box starts the ladder over: the count and the earned marks are gone, which
    // also leaves the second claim nothing to pay for.
    EXPECT_FALSE(Store::Has("CountVideoBigAds") || Store::Has("EarnedBigAds1") || Store::Has("EarnedBigAds3"));
}

// The players' group opens in the social network's app and on the web; a link of any other kind opens nothing.
using PlayersGroup = MenuTest;

TEST_F(PlayersGroup, OpensOnlyItsOwnKindsOfLink) {
    struct Recorder : Links {
        explicit Recorder(std::vector<std::string>& opened) : opened(opened) {}
        void Open(const std::string& url) override { opened.push_back(url); }
        // A reference to the test's own list, since the recorder itself belongs to Clients once
        // installed.
        std::vector<std::string>& opened;
    };
    std::vector<std::string> opened;
    Clients::Get().links = std::make_unique<Recorder>(opened);
    Settings::current.links.group = "https://social.example.org/groups/henfall";
    OpenAlone(&ManagerUIHome::formFree, 1);
    const std::pair<const char*, bool> apps[] = {{"social://group/henfall", true},
                                                 {"https://social.example.org/app/henfall", true},
                                                 {"file:///bin/sh", false},
                                                 {"intent://group", false},
                                                 {"", false}};
    for (const auto& [app, opens] : apps) {
        Settings::current.links.groupApp = app;
        opened.clear();
        ASSERT_TRUE(Press("FormFree.DienDanChemGio"));
        std::vector<std::string> expected{Settings::current.links.group};
        // An accepted app link is opened before the web link, and a refused one leaves the web
        // link alone.
        if (opens) expected.insert(expected.begin(), app);
        EXPECT_EQ(opened, expected) << app;
    }
}

TEST_F(ServicesTest, SigningInOnAResultScreenShowsTheRankAndOpensTheBoards) {
    // A score of 500 falls between the board's 900 and 100, hence rank 2 after signing in.
    Store::SetInt("totalscore", 500);
    Store::SetString("localBoard.campaign_leaderboard", "900 100");
    EnterGameplay();
    Facade().InstantAllAchimentGoogle(true);
    // The repeated call must not add a second button, which the count of 1 below checks.
    Facade().InstantAllAchimentGoogle(true);
    Facade().SubmitScore();
    Engine::Run(0.3f);
    // Submitting a score before signing in stores no rank.
    EXPECT_FALSE(Store::Has("rankCampaign"));
    EXPECT_EQ(ManagerUIIngame::current->formWinCampaign->btnWorldRank->FindAllInChildren<Button>().size(), 1u);

    Facade().btnLeaderboardGPS->Click();
    Engine::Run(1.f);
    EXPECT_EQ(Facade().txt_WorldRank->text, "2");
    EXPECT_FALSE(Facade().btnSignIn->object.IsActive());
    EXPECT_EQ(Store::GetInt("signInGPS"), 1);
    EXPECT_TRUE(Press("LocalBoardsScreen.Close"));
}

TEST_F(ServicesTest, MilestonesAreReportedOnce) {
    // Four earlier sessions and this launch make five.
    Store::SetInt("countPlayAw", 4);
    EnterHome();
    EXPECT_THAT(events, Contains("ZQ_Session5"));
    events.clear();
    attributed.clear();
    // Levels 3 and 12 report nothing, and the second 20 is not reported again.
    for (const int level : {5, 3, 12, 20, 20}) Facade().LogLevel(level);
    EXPECT_THAT(events, ElementsAre("ZQ_1stPassLevel_5", "ZQ_1stPassLevel_20"));
    EXPECT_THAT(attributed, ElementsAre("af_pass_level_5", "af_pass_level_20"));
}

}  // namespace
}  // namespace hf
