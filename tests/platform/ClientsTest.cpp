/*
 * Tests the clients that stand between the game and outside services: settings, links, the event
 * file, notifications and local scores. Settings and links are judged from text alone, and the
 * event file is written to a temporary folder. Notifications and scores depend on progress made by
 * the caller, through Notifier::Advance and Later::Poll, so nothing is shown or answered until the
 * test moves them on.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Clients.h"
#include "platform/Paths.h"
#include "platform/Store.h"
#include "support/TempFolder.h"

namespace hf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST(Settings, TheExampleLoadsAndItsKeysAreMasked) {
    // The path is made canonical first, because parent_path only cuts the text and would be misled
    // by a link or a trailing "..".
    const auto project = std::filesystem::canonical(Paths::Data()).parent_path();
    const Settings settings = Settings::Load(project / "docs/settings.example.json");
    EXPECT_EQ(settings.netlogHost, "https://api.example.org");
    // The values of the keys are replaced wherever they occur, while the word apikey in the
    // address is left as it is.
    EXPECT_EQ(settings.Mask("put-your-key-here /?apikey=put-your-api-key-here"), "*** /?apikey=***");
}

TEST(Settings, AFaultIsNamedWithoutQuotingAKey) {
    // Each text comes with a part of the message it must cause. In the raw strings \n and \r are
    // JSON escapes, so the parsed name holds a real line break, which the message has to write as
    // \x0a or \x0d. 1e999 is beyond the range of a double.
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"accessKey\": \"secret", "line 2"},
        {"[]", "not a JSON object"},
        {R"({"netloghost": "http://a"})", "netloghost is not a setting"},
        {R"({"webHost": "file:///etc"})", "webHost must be an http"},
        {R"({"accessKey": "secret\r\nHost: a"})", "accessKey must be one line"},
        {R"({"ads": {"sdkKey": ["secret"]}})", "ads.sdkKey has the wrong type"},
        {R"({"secondAds": {"appOpenUnits": ["a"]}})", "secondAds.appOpenUnits must hold three"},
        {R"({"x": 1e999})", "x is too large a number"},
        {R"({"boards": {}, "links": {"store": "https://a", "group": -1e999}})", "links.group is too large a number"},
        {R"({"secondAds": {"appOpenUnits": ["a", 1e999, "c"]}})", "secondAds.appOpenUnits is too large a number"},
        {"1e999", "a number is too large"},
        {R"({"links": {"groupApp": "file:///bin/sh"}})", "links.groupApp must be an http, https or social:// address"},
        {R"({"links": {"group": "social://group/henfall"}})", "links.group must be an http or https address"},
        {R"({"a\nc": 1})", "a\\x0ac is not a setting"},
        {R"({"ads": {"a\r\u007f": 1}})", "ads.a\\x0d\\x7f is not a setting"},
        {R"({"b\n": [1e999]})", "b\\x0a is too large a number"},
    };
    for (const auto& [text, fault] : cases) {
        EXPECT_THAT([&] { Settings::Parse(text); },
                    testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(fault), Not(HasSubstr("secret")),
                                                                     Not(HasSubstr("e999")), Not(HasSubstr("json")),
                                                                     Not(HasSubstr("\n")), Not(HasSubstr("\r")))));
    }
}

TEST(Links, OnlyWebAddressesPassAndTheSocialAppsOnlyWhereAsked) {
    for (const char* url : {"http://a", "HTTPS://a/b?c=d"}) {
        EXPECT_TRUE(IsWebAddress(url)) << url;
        EXPECT_TRUE(IsSocialAppAddress(url)) << url;
    }
    for (const char* url : {"social://group/henfall", "Social://g"}) {
        EXPECT_FALSE(IsWebAddress(url)) << url;
        EXPECT_TRUE(IsSocialAppAddress(url)) << url;
    }
    // Refused by both: an address with nothing after the slashes, one with a space or line break,
    // one with anything before the scheme, and any other scheme.
    for (const char* url : {"", "https://", "file:///etc/passwd", "-http://a", "http://a b", "http://a\nb", "social://",
                            "social:/group", "socials://a", "social://a b", "javascript:alert(1)"}) {
        EXPECT_FALSE(IsWebAddress(url)) << url;
        EXPECT_FALSE(IsSocialAppAddress(url)) << url;
    }
}

TEST(EventFile, StaysWithinItsSizeAndKeepsTheNewestEvents) {
    const TempFolder folder;
    const auto path = folder.path / "events.jsonl";
    EventFile events(path, 1000);
    // 100 events don't fit into 1000 bytes, so older ones move to events.jsonl.1 and both files
    // must keep to the limit.
    for (int i = 0; i < 100; ++i) events.Log("event", {{"number", i}});

    EXPECT_LE(file_size(path), 1000u);
    EXPECT_LE(file_size(folder.path / "events.jsonl.1"), 1000u);
    std::ifstream in(path);
    nlohmann::json last;
    // Each line has to parse by itself. The last one left in the current file must be the newest
    // event, number 99.
    for (std::string line; std::getline(in, line);) last = nlohmann::json::parse(line);
    EXPECT_EQ(last["parameters"]["number"], 99);
    EXPECT_NE(EventFile(folder.path / "missing/events.jsonl").CheckDependencies(), Analytics::kAvailable);
}

TEST(Notifier, ShowsASeriesAtItsTimes) {
    // Records the second at which something is shown instead of showing it.
    struct Recorder : Notifier {
        int second = 0;
        std::vector<int> shownAt;
        void Present(const NotificationRequest&) override { shownAt.push_back(second); }
    } notifier;
    // The second request has the same id and replaces this one, so nothing appears at second 1. It
    // is shown at 3 and repeated twice, 5 seconds apart: 3, 8, 13.
    notifier.Notify({.id = 1, .firstDelayMs = 1000});
    notifier.Notify({.id = 1, .firstDelayMs = 3000, .intervalMs = 5000, .repeats = 2});
    while (++notifier.second < 30) notifier.Advance(1.f);
    EXPECT_THAT(notifier.shownAt, ElementsAre(3, 8, 13));
}

TEST(LocalGameServices, RanksTheLatestScoreAmongTheBest) {
    Later later;
    LocalGameServices services(later);
    // Answers come only when Later is polled, which is why the sign-in has no effect until this is
    // called.
    const auto answer = [&] { later.Poll(), later.Poll(); };
    services.SignIn([](bool) {});
    EXPECT_FALSE(services.IsSignedIn());
    answer();

    // The score of 0 is not kept and 300 is kept once. The latest score, 500, stands behind 900
    // and so has rank 2.
    for (const int score : {300, 0, 900, 300, 500}) services.ReportScore(score, "board", [](bool) {});
    std::optional<int> rank;
    services.LoadRank("board", [&](auto found) { rank = found; });
    answer();
    EXPECT_EQ(rank, 2);
    EXPECT_THAT(LocalGameServices::Scores("board"), ElementsAre(900, 500, 300));
    // The scores are kept in the Store, which the tests of this process share.
    Store::DeleteAll();
}

}  // namespace
}  // namespace hf
