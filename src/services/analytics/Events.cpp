// The analytics events of the service facade.

#include "core/ClassPlayerPreft.h"
#include "platform/Store.h"
#include "services/Vek_Interface.h"
#include "services/analytics/Analytics_Setup.h"
#include "services/analytics/Tracking.h"

namespace hf {
namespace {

void Send(const char* stem, int number, const char* ending = "") {
    Analytics_Setup::Send(stem + std::to_string(number) + ending);
}

void CountAdShow(const char* key, void (*attribute)(int), const char* stem, const char* ending = "") {
    const int count = CountUp(key);
    if (!IsMilestone(count, {3, 5, 10})) return;
    Send(stem, count, ending);
    attribute(count);
}

void ReportFirstPass(const char* stem, int level) {
    if (Store::GetInt("newestLevel") >= level) return;
    Store::SetInt("newestLevel", level);
    if (level > 10 && !IsMilestone(level, {20, 30, 50})) return;
    Send(stem, level);
    Vek_Tracking::LogPassLevel(level);
}

}  // namespace

void Vek_Interface::LogEvent(const std::string& eventName) { Analytics_Setup::Send(eventName); }

void Vek_Interface::LogEventInt(const std::string& name, int level) { Analytics_Setup::Send(name, {{"number", level}}); }

void Vek_Interface::LogCountPlay() {
    const int launches = CountUp("countPlayAw");
    if (IsMilestone(launches, {5, 7, 10, 15, 20})) Send("ZQ_Session", launches);
}

void Vek_Interface::LogSessionStart() {
    const int starts = CountUp("session_start");
    if (!IsMilestone(starts, {3, 4, 5, 6})) return;
    Send("session_start_", starts);
    Vek_Tracking::LogSessionStart(starts);
}

void Vek_Interface::FireEventShowInterAds() {
    CountAdShow("ShowInterCount", Vek_Tracking::LogInter, "ZQ_ShowInterAds_", "times");
}

void Vek_Interface::LogInter() { CountAdShow("ShowInterCount", Vek_Tracking::LogInter, "inter_show_"); }

// A watched video is counted twice: here when it pays, and by `LogReward` when it starts.
void Vek_Interface::FireEventShowRewardAds() {
    CountAdShow("ShowRVCount", Vek_Tracking::LogRewardAds, "ZQ_ShowRewardAds_", "times");
}

void Vek_Interface::LogReward() { CountAdShow("ShowRVCount", Vek_Tracking::LogRewardAds, "reward_show_"); }

void Vek_Interface::LogLevel(int level) { ReportFirstPass("ZQ_1stPassLevel_", level); }

void Vek_Interface::LogPassLevel(int level) { ReportFirstPass("pass_level_", level); }

void Vek_Interface::LogFinishTutorial() {
    LogEvent("finish_tutorial");
    Vek_Tracking::LogPassTutorial();
}

void Vek_Interface::LogClickIAP(const std::string& productID) { LogEvent("iap_click_" + productID); }

void Vek_Interface::Log_Buy_IAP_at_Level() { Send("ZQ_BuyIAP_AtLevel", ClassPlayerPreft::LevelName + 1); }

void Vek_Interface::LogDailyGift(int day) { Send("ZQ_DailyGift_Day", day); }

void Vek_Interface::LogOpenLucKyBoxByVideo(int box) { Send("OpenBox_", box, "byVideo"); }

void Vek_Interface::UpgradePowerFighter(int FighterNumber) { Send("Upgrade_Power_Fighter_", FighterNumber); }

void Vek_Interface::UpgradeLimitLevelFighter(int FighterNumber) { Send("Upgrade_LimitLV_Fighter_", FighterNumber); }

}  // namespace hf
