/*
 * Runs the game against a real HTTP server on loopback and checks what it sends, what it takes
 * over and what it ignores. The server answers on its own threads from a table of replies by path
 * while the test thread steps the engine; a mutex guards the replies and requests they share, and
 * an atomic flag can hold answers back. The usual order is Serve, then the action that causes
 * traffic, then Settle, and only then a look at the store, the remote settings or Received.
 */
#include <httplib.h>

#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "ServicesTest.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/util/ActionHelper.h"
#include "engine/ui/Image.h"
#include "meta/packs/ManagePackCountDownTime.h"
#include "platform/Device.h"
#include "services/net/Download.h"
#include "services/net/LogManager.h"
#include "services/net/NetManager.h"
#include "services/net/ServerController.h"
#include "services/net/SyncRecords.h"
#include "services/remote/RemoteConfigManager.h"
#include "services/remote/RemoteSetting.h"
#include "session/Rewards.h"

namespace hf {
namespace {

using namespace std::literals;
using testing::ElementsAre;
using Json = nlohmann::ordered_json;

constexpr const char *kAnnounce = "/api/user.jsp", *kConfig = "/api/remote_config.jsp";
constexpr const char* kMoreGames = "/more_game/files/android.xml";
// One orange pixel.
const std::string kPng =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01"
    "\x08\x02\x00\x00\x00\x90\x77\x53\xde\x00\x00\x00\x0c\x49\x44\x41\x54\x78\x9c\x63\xf8\xdf\xc0\x00"
    "\x00\x04\x01\x01\x80\xc5\x2a\x18\x5d\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"s;

// The game, with all of its hosts on one real server on loopback.
class Network : public ServicesTest {
protected:
    // The default status makes every path that was not served answer 404.
    struct Reply {
        int status = 404;
        std::string body{}, location{};
    };

    void SetUp() override {
        ServicesTest::SetUp();
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            while (stalled) std::this_thread::sleep_for(1ms);
            // Locked only after the stall, so a held-back answer does not block Serve or Received
            // on the test thread.
            const std::lock_guard lock(mutex);
            // Only the newest request for a path is kept.
            requests[request.path] = request;
            const Reply& reply = replies[request.path];
            response.status = reply.status;
            response.set_content(reply.body, "text/plain");
            if (!reply.location.empty()) response.set_header("Location", reply.location);
        };
        // One request per connection, so no worker is left waiting on an idle connection when the
        // server stops.
        server.Get(".*", handle).Post(".*", handle).Put(".*", handle).set_keep_alive_max_count(1);
        // The system picks a free port. Binding comes before the listener thread starts, so the
        // address is known here.
        host = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        // Every host is set before a test enters the game, so the traffic of the launch itself
        // already comes to this server.
        Settings::current.netlogHost = Settings::current.webHost = Settings::current.syncHost = host;
        Settings::current.accessKey = "the-key";
    }

    void TearDown() override {
        // The stall ends first, because a handler still waiting in its loop would keep the
        // listener from finishing and the join would hang. The thread is joined before the members
        // its handlers use are destroyed.
        stalled = false;
        server.stop();
        listener.join();
        ServicesTest::TearDown();
    }

    void Serve(const std::string& path, Reply reply) {
        const std::lock_guard lock(mutex);
        replies[path] = std::move(reply);
    }

    // Returns a copy, as a later request may overwrite the entry. A path that was never requested
    // throws and so fails the test.
    httplib::Request Received(const std::string& path) {
        const std::lock_guard lock(mutex);
        return requests.at(path);
    }

    // Steps the game until every request has ended.
    static void Settle() {
        // Requests need a few frames to start, or IsBusy could be false too early. The loop has no
        // limit of its own and relies on each request ending; the last 0.1 seconds let the game
        // use the answers.
        Engine::Run(0.3f);
        while (Clients::Get().http->IsBusy()) Engine::Step();
        Engine::Run(0.1f);
    }

    static void FetchConfig() {
        NetManager::Instance().LoadRemoteConfig("");
        Settle();
    }

    std::string host;
    std::atomic<bool> stalled = false;

private:
    httplib::Server server;
    std::thread listener;
    std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::map<std::string, httplib::Request> requests;
};

TEST_F(Network, ALaunchAnnouncesThePlayerAndTakesTheServedConfiguration) {
    // Served before EnterHome, because the launch itself fetches the configuration.
    Serve(kConfig, {200, R"({"data": {"NumberReward_ReceivedCoins_ShopCoins": 777, "donate_level_show": 1,
        "New_Coefficient_Of_Damage_Fighter4": 250, "z_UrlPush_Android": "https://example.org/game"}})"});
    EnterHome();
    Settle();

    const httplib::Request announce = Received(kAnnounce), config = Received(kConfig);
    EXPECT_EQ(announce.method, "POST");
    const std::map<std::string, std::string> headers{{"access-key", "the-key"},
                                                     {"Accept", "text/json"},
                                                     {"Content-Type", "application/json"},
                                                     {"Transfer-Encoding", "chunked"}};
    for (const auto& [name, value] : headers) EXPECT_EQ(announce.get_header_value(name.c_str()), value);
    const Json record = Json::parse(announce.body);
    // The JSON type keeps members in the order they were sent, so this checks the order as well as
    // the names.
    std::vector<std::string> members;
    for (const auto& member : record.items()) members.push_back(member.key());
    EXPECT_THAT(members, ElementsAre("clientTime", "request_id", "player_id", "player_name", "version", "platform",
                                     "country", "timezone"));
    // The id is the digits of the client time followed directly by the device id.
    EXPECT_EQ(record["request_id"], record["clientTime"].dump() + Device::Id());
    EXPECT_EQ(config.target, kConfig + ("?player_id=" + Device::Id()) + "&environment=RELEASED");
    EXPECT_EQ(config.get_header_value("access-key"), "the-key");

    Store::Delete("gold");
    Facade().RewardId = VideoReward::kShopCoins;
    Facade().OnRewardAdcallback();
    // The coins come from the served 777, not from the built-in reward of 100.
    EXPECT_EQ(Store::GetInt("gold"), 777);
    // Served as a percentage: 250 becomes a factor of 2.5.
    EXPECT_FLOAT_EQ(RemoteSetting::current->hesodame[4], 2.5f);
    // The served value was 1, but the game holds 5.
    EXPECT_EQ(RemoteSetting::current->donate_level_show, 5);
    EXPECT_TRUE(Facade().PushState);
    // Four values were served, yet the stored record has 76: it is saved whole, with the built-in
    // values filling the rest.
    EXPECT_EQ(Json::parse(Store::GetString("sc_remote_config"))["data"].size(), 76u);
}

TEST_F(Network, ABadAnswerCostsNoStoredValue) {
    Serve(kConfig, {200, R"({"data": {"limit_saveme": 9}})"});
    EnterHome();
    Settle();
    // The other record is valid and differs from the stored one, so taking it from any of the
    // replies below would show.
    const std::string stored = Store::GetString("sc_remote_config"), other = R"({"data": {"limit_saveme": 1}})";
    Serve("/elsewhere", {200, other});
    // An error status counts even with a good body, a redirect is not followed to a good one, and
    // a good record padded with 3 MiB of spaces is refused. The 60,000 open brackets must not
    // bring the parser down.
    const Reply replies[] = {{500, other},
                             {302, "", host + "/elsewhere"},
                             {200, ""},
                             {200, "<html>data</html>"},
                             {200, R"({"msg": "no data"})"},
                             {200, R"({"data": null})"},
                             {200, R"({"data": [1]})"},
                             {200, R"(["data"])"},
                             {200, std::string(60'000, '[')},
                             {200, other + std::string(3 << 20, ' ')}};
    for (const Reply& reply : replies) {
        Serve(kConfig, reply);
        FetchConfig();
        EXPECT_EQ(Store::GetString("sc_remote_config"), stored) << reply.status << " " << reply.body.substr(0, 40);
    }
    // With no server to reach, the last good value of 9 stays in force.
    Settings::current.netlogHost = "http://127.0.0.1:1";
    FetchConfig();
    EXPECT_EQ(RemoteSetting::current->limit_saveme, 9);
}

TEST_F(Network, ASilentServerHoldsUpNoFrameAndTimesOut) {
    stalled = true;
    Http& http = *Clients::Get().http;
    // The server holds its answer back, so only the 300 ms limit can end this request.
    const auto response = http.Send({.url = host, .timeoutMs = 300});
    int polls = 0;
    for (; !response->finished; ++polls) http.Poll();
    // More than 100 polls in about 300 ms means that no poll waited for the server.
    EXPECT_GT(polls, 100);
    EXPECT_THAT(response->networkError, testing::HasSubstr("Timeout"));
}

TEST_F(Network, UnusableValuesGiveWayToTheBuiltInOnes) {
    Store::SetString("sc_remote_config", "garbage");
    // Asking for the configuration comes before the look at the store, since this call is what
    // replaces the unreadable text.
    const std::string builtIn = RemoteConfigManager::Config().ToJson();
    EXPECT_EQ(Store::GetString("sc_remote_config"), builtIn);
    // No member gets through, yet Parse still returns a record. Among them are text for a number,
    // a list, a number for a link, a ratio of 0, a huge value and a key the record does not have.
    const auto parsed = RemoteConfigData::Parse(R"({"code": 7, "data": {"bossHP_Ratio": 0, "stepRate": "many",
        "minRate": 1e30, "maxRate": 1.5, "limit_saveme": [], "isShowAdsOnBtnBack": 1, "z_UrlPush_Android": 3, "new": 1}})");
    EXPECT_EQ(parsed->ToJson(), builtIn);
    // The built-in values must themselves lie within the ranges.
    EXPECT_THAT(RemoteConfigData().Unusable(), testing::IsEmpty());
}

// Every number of the record, just inside its range and just outside it.
TEST_F(Network, EachServedNumberIsTakenOnlyWithinItsRange) {
    const Json builtIn = Json::parse(RemoteConfigData().ToJson())["data"];
    int numbers = 0;
    for (const auto& [key, value] : builtIn.items()) {
        const auto range = RemoteConfigData::RangeOf(key);
        // Every number needs a range and nothing else may have one, so a new number without a
        // range stops here.
        ASSERT_EQ(range.has_value(), value.is_number()) << key;
        if (!range) continue;
        ++numbers;
        const double step = value.is_number_float() ? 0.001 : 1;
        // Some ranges leave out their lower end: for a ratio that must be above 0, 0 itself is
        // refused and 0.001 is taken.
        const std::pair<double, bool> cases[] = {{range->least, !range->aboveLeast}, {range->least + step, true},
                                                 {range->least - step, false},       {range->most, true},
                                                 {range->most + step, false},        {range->least - 1e9, false}};
        for (const auto& [number, taken] : cases) {
            // Each number travels alone, so the other keys cannot interfere. It is a double, so a
            // whole value is written like 5.0 and must still be taken for an integer key.
            const auto parsed = RemoteConfigData::Parse(Json{{"data", {{key, number}}}}.dump());
            EXPECT_EQ(parsed->Get<double>(key), taken ? number : value.get<double>()) << key << " " << number;
            EXPECT_THAT(parsed->Unusable(), testing::IsEmpty());
        }
    }
    // Keeps the loop from passing on too few keys. Adding a number to the record changes this
    // count.
    EXPECT_EQ(numbers, 68);
}

// A switch is on only at 1 and an interstitial rhythm of 0 or less is never, whatever else a server sends; a ratio is
// more than 0 as the game holds it.
TEST_F(Network, EveryNumberThatMeansSomethingIsTaken) {
    EnterHome();
    Settle();
    // Set beforehand so that the 0 expected below can only come from a change.
    ClassPlayerPreft::push.Set(1);
    Serve(kConfig, {200, R"({"data": {"TurnOnSaleFighter": 2, "SaleX2coin_Forever": -1, "z_statusPush_Android": 2,
        "LevelNextShowAds": -3, "bossHP_Ratio": 1e-50}})"});
    FetchConfig();
    const RemoteSetting& remote = *RemoteSetting::current;
    EXPECT_EQ(remote.TurnOnSaleFighter, 2);
    EXPECT_EQ(remote.SaleX2coin_Forever, -1);
    EXPECT_EQ(remote.LevelNextShowAds, -3);
    // 1e-50 is above 0 as a double but becomes 0 as a float, so the ratio falls back to 1.
    EXPECT_EQ(remote.bossHP_Ratio, 1.f);
    EXPECT_EQ(Facade().statusPush, 2);
    EXPECT_EQ(ClassPlayerPreft::push.Get(), 0);
    ClassPlayerPreft::typePlay.Set(0);
    // With a rhythm of -3 none of these levels may bring an ad, whether odd, even or large.
    for (const int cleared : {1, 2, 4, 30}) {
        ClassPlayerPreft::LevelName.Set(cleared);
        EXPECT_FALSE(ActionHelper::CheckShowInterAds()) << cleared;
    }
}

// Served, or kept for the next start: whatever a bad record says, each video pays its built-in reward and a spin costs
// its built-in price.
TEST_F(Network, NoServedRewardOrPriceCostsThePlayerAnything) {
    using namespace VideoReward;
    EnterHome();
    Settle();
    struct Video {
        const char* key;
        int id;
        const char* currency;
        int pays;
    };
    const Video videos[] = {{"NumberReward_ReceivedCoins_ShopCoins", kShopCoins, "gold", 100},
                            {"NumberReward_ReceivedCoins_FreeShop", kFreeCoins, "gold", 100},
                            {"NumberReward_ReceivedGems_ShopGems", kShopGems, "gem", 1},
                            {"NumberReward_ReceivedGems_FreeShop", kFreeGems, "gem", 1}};
    // Written into the record as raw JSON, so the quoted "100" stays text. 4294967396 is 2^32 +
    // 100 and would turn into a believable 100 if it were cut to 32 bits.
    const char* bad[] = {"-1000000", "-1",         "-0.5",     "0.5",  "2147483647", "1e9",
                         "1e30",     "4294967396", R"("100")", "true", "null",       "[100]"};
    // The same record arrives by two routes: fetched from the server, or found in the store as on
    // a later start.
    for (const bool served : {true, false}) {
        for (const char* value : bad) {
            std::string record = R"({"data": {"CoinToUseLuckyWheel": )" + std::string(value);
            for (const Video& video : videos) record += ", \"" + std::string(video.key) + "\": " + value;
            for (const char* revive : {"", "1", "2", "3", "4"})
                record += ", \"Revival_Gems_Number" + std::string(revive) + "\": " + value;
            record += "}}";
            if (served) {
                Serve(kConfig, {200, record});
                FetchConfig();
            } else {
                Store::SetString("sc_remote_config", record);
                RemoteSetting::current->GetRemoteConfig();
            }
            for (const Video& video : videos) {
                // Balances well above zero let a negative reward show as a loss: 20,000 coins must
                // become exactly 20,100, and 500 gems 501.
                Store::SetInt("gold", 20'000);
                Store::SetInt("gem", 500);
                Facade().RewardId = video.id;
                Facade().OnRewardAdcallback();
                EXPECT_EQ(Store::GetInt(video.currency), (video.currency == "gold"s ? 20'000 : 500) + video.pays)
                    << video.key << " " << value << (served ? " served" : " stored");
            }
            // A spin pays out the prize of the one before it; what it costs is counted apart.
            Store::SetInt("gold", 20'000);
            const int spent = Store::GetInt("GoldSpend");
            Timers().UseLuckyWheel();
            // Spending is counted downwards, so a price of 2,500 moves the counter by -2,500.
            EXPECT_EQ(Store::GetInt("GoldSpend") - spent, -2'500) << value << (served ? " served" : " stored");
            // The second to the sixth revive of a session, in gems.
            EXPECT_THAT((std::vector{Rewards::ReviveGems(1), Rewards::ReviveGems(2), Rewards::ReviveGems(3),
                                     Rewards::ReviveGems(4), Rewards::ReviveGems(5)}),
                        ElementsAre(6, 10, 20, 30, 50))
                << value << (served ? " served" : " stored");
        }
    }
}

TEST_F(Network, ALogRecordGoesToTheLoggerWithoutTheKey) {
    Settings::current.loggers[Device::kPackageId] = host + "/log?apikey=secret";
    EnterHome();
    LogManager::LogLevel(7, LogManager::LevelDifficulty::Hell, 95, LogManager::PassLevelStatus::Repass, "map");
    Settle();
    // Requests are filed by path alone, so the query in the logger's address plays no part in the
    // lookup.
    const httplib::Request request = Received("/log");
    EXPECT_FALSE(request.has_header("access-key"));
    EXPECT_THAT(request.body,
                testing::HasSubstr(
                    R"(,"level":7,"difficulty":"hell","duration":95,"status":"repass","where":"map","country":)"));
}

TEST_F(Network, WithoutSettingsNothingIsSentOrPushed) {
    // Throws on any request at all, so even one attempt to send fails the test.
    struct Refuser : Http {
        std::shared_ptr<const HttpResponse> Send(HttpRequest request) override { throw std::logic_error(request.url); }
        void Poll() override {}
        bool IsBusy() const override { return false; }
    };
    // SetUp has already filled in the hosts and the key, so they are emptied here, before the
    // launch could use them.
    Settings::current = {};
    Clients::Get().http = std::make_unique<Refuser>();
    EnterHome();
    Engine::Run(2.f);
    EXPECT_FALSE(Facade().PushState);
    EXPECT_EQ(Facade().statusPush, 1);
}

TEST_F(Network, TheListOfGamesBringsASaleAndOnlyOtherGamesOnTheWeb) {
    // The sale with status 1 applies and the one with status 0 does not. Of the apps, the game
    // itself and the file link are dropped, while an app with an empty icon stays.
    Serve(kMoreGames, {200, R"(<moregames>
        <sale><status>1</status><link>https://s/?id=games.henfall</link><proportion>50</proportion></sale>
        <sale><status>0</status><link>https://s/?id=games.henfall</link><proportion>90</proportion></sale>
        <app><link>https://s/?id=games.henfall</link><icon>https://s/own.png</icon></app>
        <app><link>file:///bin/sh</link><icon>https://s/bad.png</icon></app>
        <app><link>https://s/?id=other</link><icon></icon></app></moregames>)"});
    EnterHome();
    Settle();
    EXPECT_THAT(Facade().linkApp, ElementsAre("https://s/?id=other"));
    Store::Delete("gold");
    Facade().PurchaseItem(2);
    // Pack 2 holds 2500 coins, and 2500 × 1.5 = 3750; the inactive sale would have given 4750.
    EXPECT_EQ(Store::GetInt("gold"), 3750);
}

TEST_F(Network, OnlyAReadablePictureFromTheWebReplacesTheOldOne) {
    Serve("/icon", {200, kPng});
    // The first 40 bytes hold the whole image header but none of the pixel data, so the type looks
    // right and decoding still fails.
    Serve("/cut", {200, kPng.substr(0, 40)});
    Serve("/to-icon", {302, "", host + "/icon"});
    // A redirect is followed on the web but not to a local file, even though the first address was
    // a web one.
    Serve("/to-file", {302, "", "file:///etc/hostname"});
    EnterHome();
    const std::pair<std::string, bool> cases[] = {{host + "/icon", true},     {host + "/to-icon", true},
                                                  {host + "/cut", false},     {host + "/missing", false},
                                                  {host + "/to-file", false}, {"file:///etc/hostname", false}};
    for (const auto& [url, replaced] : cases) {
        // A new plain picture for each case, so a difference afterwards means it was replaced. The
        // routine writes to it by reference, so Settle must come before it goes out of scope.
        Picture picture = Picture::Solid();
        Facade().StartRoutine(DownloadPicture(url, picture));
        Settle();
        EXPECT_EQ(picture != Picture::Solid(), replaced) << url;
    }
}

TEST_F(Network, OnlyTheNewestImageGetsThePromotedIcon) {
    Serve(kMoreGames,
          {200, "<moregames><app><link>https://s/?id=other</link><icon>" + host + "/icon</icon></app></moregames>"});
    Serve("/icon", {200, kPng});
    EnterHome();
    Settle();
    auto &first = Scene::Root().AddChild("First").Add<Image>(), &second = Scene::Root().AddChild("Second").Add<Image>();
    const Picture before = first.picture;
    // No engine step runs between the two calls, so the second replaces a request that is still
    // pending and the first image keeps its picture.
    Facade().RandomIconMoregame(first);
    Facade().RandomIconMoregame(second);
    Engine::Run(1.f);
    Settle();
    EXPECT_TRUE(first.picture == before);
    EXPECT_TRUE(second.picture != before);
    EXPECT_EQ(Facade().UrlMoreGame, "https://s/?id=other");
}

TEST_F(Network, ACreationIsNotedOnlyWhenTheServerAcceptsIt) {
    const std::string path = "/vexmora/api/luckybox/createluckybox.php";
    EnterHome();
    ServerController& sync = *ServerController::Current;
    // The failure comes first, because a note once stored would stay and hide a wrong result for
    // the 500.
    for (const int status : {500, 201}) {
        Serve(path, {status});
        sync.StartRoutine(sync.CreateUser(Sync::LuckyBox{"me", 1, 2, 3, 4, 5}.ToJson(), sync.createLuckyBox, 3));
        Settle();
        EXPECT_EQ(Store::Has("creatluckybox"), status == 201);
    }
    // Both checks see the last request, the one answered with 201.
    EXPECT_EQ(Received(path).method, "PUT");
    EXPECT_EQ(Received(path).body, R"({"DeviceID":"me","box1":1,"box2":2,"box3":3,"box4":4,"box5":5})");
}

}  // namespace
}  // namespace hf
