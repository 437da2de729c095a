// The analytics events of the service facade.

#include "core/state/ClassPlayerPreft.h"
#include "services/Vek_Interface.h"
#include "services/analytics/Analytics_Setup.h"
#include "services/analytics/Tracking.h"

namespace hf {
namespace {

constexpr StoredInt kLaunches{"countPlayAw"}, kSessionStarts{"session_start"}, kNewestLevel{"newestLevel"};
constexpr StoredInt kInterstitials{"ShowInterCount"}, kVideos{"ShowRVCount"};

// Puts the number between stem and ending: "OpenBox_", 3 and "byVideo" give "OpenBox_3byVideo".
void Send(const char* stem, int number, const char* ending = "") {
    Analytics_Setup::Send(stem + std::to_string(number) + ending);
}

// Raises the stored counter on every call but reports only the 3rd, 5th and 10th show, to
// analytics under the given name and to attribution through the given function.
void CountAdShow(StoredInt counter, void (*attribute)(int), const char* stem, const char* ending = "") {
    const int count = counter.Add(1);
    if (!IsMilestone(count, {3, 5, 10})) return;
    Send(stem, count, ending);
    attribute(count);
}

// Reports a level the first time it is passed. Levels up to 10 are all sent, later ones only at
// 20, 30 and 50.
void ReportFirstPass(const char* stem, int level) {
    if (kNewestLevel.Get() >= level) return;
    // Stored before the milestone check, so that a level which sends nothing still counts as
    // passed: 11 is silent, yet moves the mark.
    kNewestLevel.Set(level);
    if (level > 10 && !IsMilestone(level, {20, 30, 50})) return;
    Send(stem, level);
    Vek_Tracking::LogPassLevel(level);
}

}  // namespace

void Vek_Interface::LogEvent(const std::string& eventName) { Analytics_Setup::Send(eventName); }

void Vek_Interface::LogEventInt(const std::string& name, int level) {
    Analytics_Setup::Send(name, {{"number", level}});
}

void Vek_Interface::LogCountPlay() {
    const int launches = kLaunches.Add(1);
    // Matches exact counts, so the 5th launch is sent and the 6th is not.
    if (IsMilestone(launches, {5, 7, 10, 15, 20})) Send("ZQ_Session", launches);
}

void Vek_Interface::LogSessionStart() {
    const int starts = kSessionStarts.Add(1);
    if (!IsMilestone(starts, {3, 4, 5, 6})) return;
    Send("session_start_", starts);
    Vek_Tracking::LogSessionStart(starts);
}

void Vek_Interface::FireEventShowInterAds() {
    CountAdShow(kInterstitials, Vek_Tracking::LogInter, "ZQ_ShowInterAds_", "times");
}

void Vek_Interface::LogInter() { CountAdShow(kInterstitials, Vek_Tracking::LogInter, "inter_show_"); }

// A watched video is counted twice: here when it pays, and by `LogReward` when it starts.
void Vek_Interface::FireEventShowRewardAds() {
    CountAdShow(kVideos, Vek_Tracking::LogRewardAds, "ZQ_ShowRewardAds_", "times");
}

// Shares its counter with the payment. If every video is watched and paid, starts take 1, 3, 5 and
// payments 2, 4, 6, so 3 and 5 go out as "reward_show_" and 10 as "ZQ_ShowRewardAds_10times".
void Vek_Interface::LogReward() { CountAdShow(kVideos, Vek_Tracking::LogRewardAds, "reward_show_"); }

void Vek_Interface::LogLevel(int level) { ReportFirstPass("ZQ_1stPassLevel_", level); }

// Shares the stored mark with LogLevel, so whichever is called first for a level sends its event
// and the other stays silent.
void Vek_Interface::LogPassLevel(int level) { ReportFirstPass("pass_level_", level); }

void Vek_Interface::LogFinishTutorial() {
    LogEvent("finish_tutorial");
    Vek_Tracking::LogPassTutorial();
}

void Vek_Interface::LogClickIAP(const std::string& productID) { LogEvent("iap_click_" + productID); }

// The stored level is raised by one for the name: 4 is sent as "ZQ_BuyIAP_AtLevel5".
void Vek_Interface::Log_Buy_IAP_at_Level() { Send("ZQ_BuyIAP_AtLevel", ClassPlayerPreft::LevelName.Get() + 1); }

void Vek_Interface::LogDailyGift(int day) { Send("ZQ_DailyGift_Day", day); }

void Vek_Interface::LogOpenLucKyBoxByVideo(int box) { Send("OpenBox_", box, "byVideo"); }

void Vek_Interface::UpgradePowerFighter(int FighterNumber) { Send("Upgrade_Power_Fighter_", FighterNumber); }

void Vek_Interface::UpgradeLimitLevelFighter(int FighterNumber) { Send("Upgrade_LimitLV_Fighter_", FighterNumber); }

}  // namespace hf
