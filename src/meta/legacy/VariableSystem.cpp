/*
 * Keeps the older profile, heart, star and day values over the store. Load must run before the
 * cached keys are read, since until then they hold empty values in memory rather than the stored
 * ones. The day and unlimited-play functions take their time from GetNow, so UseCheatTime decides
 * the clock for them all.
 */
#include "meta/legacy/VariableSystem.h"

#include <fmt/chrono.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <ctime>
#include <optional>

#include "core/state/Timestamp.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "platform/Settings.h"
#include "services/net/Download.h"

namespace hf::VariableSystem {
namespace {

using namespace std::chrono;

constexpr StoredString kLanguage{"language", "English"}, kUnlimitedUntil{"unlimittime"};
// No day of the year is -1, so an absent challenge day reads as a new day.
constexpr StoredInt kLaunched{"Lauched"}, kChallengeDay{"DailyChallengeDayOfYear", -1};
// Of local time.
constexpr const char* kMomentFormat = "%m/%d/%Y %H:%M:%S";

// The root of the scene that `LoadScene` is leaving, for as long as that takes.
Ref<Object> leaving;

std::tm Local(Clock::Time time) { return fmt::localtime(system_clock::to_time_t(time)); }

std::string MomentText(Clock::Time time) {
    const std::tm local = Local(time);
    char text[32];
    // strftime returns the length written, which sets the string's length; a four-digit year gives
    // 19 characters.
    return {text, std::strftime(text, sizeof text, kMomentFormat, &local)};
}

std::optional<Clock::Time> ParseMoment(const std::string& text) {
    std::tm local{};
    // A negative value lets mktime work out whether daylight saving applies at that moment.
    local.tm_isdst = -1;
    if (!strptime(text.c_str(), kMomentFormat, &local)) return std::nullopt;
    return sys_seconds(seconds(std::mktime(&local)));
}

}  // namespace

Clock::Time GetNow() { return UseCheatTime.Get() ? Clock::TrustedNow() : Clock::DeviceNow(); }

// tm_yday counts from 0, so 1 January gives 1.
int DayOfYear() { return Local(GetNow()).tm_yday + 1; }

int GetDay() { return Local(GetNow()).tm_mday; }

int GetDayOfWeek() { return Local(GetNow()).tm_wday; }

void Load() {
    IsNoel.Set(false);
    for (const LegacyFlag& partner : IsPartner) partner.Seed();
    UseCheatTime.Seed();
    // Each Load also writes back what it read, so an absent levelMax is stored as 1.
    for (auto* cached : {&IdStory, &Coins, &HighScore, &Vip, &Heart, &LevelMax, &CountMatchShowAds}) cached->Load();
    UserId.Load();

    language = kLanguage.Get();
    if (kLaunched.Get() == 0) {
        SaveData();
        kLaunched.Set(1);
    }
    if (StoredFlag("best_combo").Get()) isBougtBestCombo = true;
    DateOfExit = StoredString("DateOfExit").Get();
    RestLifeTimer = StoredFloat("RestLifeTimer").Get();
    // Must follow the loading of LevelMax above, or it would copy the 0 held in memory.
    levelCurrent = LevelMax.Get();
}

void SaveData() { kLanguage.Set(language); }

int GetHeart() {
    // The lowered count is stored too: 7 hearts become 5 in the store, not just in the result.
    if (Heart.Get() > maxOfHeart) Heart.Set(maxOfHeart);
    spdlog::debug("getHeart: {}", Heart.Get());
    return Heart.Get();
}

void SpendHeart(int value) {
    if (Heart.Get() <= 0 || isLimitedTime) return;
    Heart.Set(Heart.Get() - value);
    spdlog::debug("heart: {}", Heart.Get());
}

void RestoreHeart() {
    Heart.Set(maxOfHeart);
    spdlog::debug("restoreHeart: {}", Heart.Get());
}

void AddStar(int value) {
    const int total = TotalStar.Add(value);
    spdlog::debug("===========> Add star= {}/ total star= {}", value, total);
}

void SpendStar(int value) {
    // The sign is dropped before the floor applies: with a total of 2, spending 5 or -5 leaves 0.
    TotalStar.Set(std::max(0, TotalStar.Get() - std::abs(value)));
    spdlog::debug("===========> Spend star= {}/ total star= {}", value, TotalStar.Get());
}

void AddUnlimitedTime(int minutes) {
    const Clock::Time now = GetNow();
    const Clock::Time end = ParseMoment(kUnlimitedUntil.Get()).value_or(now);
    // At 10:00, adding 15 minutes to an end of 10:30 gives 10:45, while an end of 9:00 gives
    // 10:15. An end less than a second away counts as past, and one that can't be parsed counts as
    // now.
    kUnlimitedUntil.Set(MomentText((end - now >= 1s ? end : now) + std::chrono::minutes(minutes)));
}

void ResetUseBoosterFree() {
    IsUseThreeBallsFree = IsUseShowMoreWayFree = IsUseThreeBallsBoostFree = false;
    IsUseLockDevilFree = IsUseLockDeadFree = IsUseLockHoloFree = false;
}

void SetListPVPDone(const std::vector<bool>& done) {
    // Flags beyond the end of a shorter list keep their stored values.
    for (std::size_t i = 0; i < done.size(); ++i) StoredFlags("PersonVersusPersonDone")[i].Set(done[i]);
}

bool CheckANewDayPack() { return DayOfYearPack.Get() != DayOfYear(); }

bool DailyChallengeCheckNewDay() { return kChallengeDay.Get() != DayOfYear(); }

void SetDailyChallengeCheckNewDay(bool value) {
    // False changes nothing; it doesn't make today count as new again.
    if (value) kChallengeDay.Set(DayOfYear());
}

void LoadScene(std::string_view name) {
    if (name == "game") SpendHeart(1);
    if (leaving) return;
    Scene::Load(name);
    leaving = Scene::Root();
}

Routine CheckInternetConnection(std::function<void(bool)> callback) {
    HttpRequest request;
    request.url = Settings::current.webHost;
    HttpResponse response;
    // An empty host skips the download, but the callback still runs, so it must always be
    // callable.
    if (!request.url.empty()) co_await Download(request, response);
    callback(response.Succeeded());
}

}  // namespace hf::VariableSystem
