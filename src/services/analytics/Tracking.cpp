/*
 * Names events and hands them to the attribution client. The Vek_Tracking methods send whatever
 * they are given, so their callers choose the moment. The counting methods of AttributionTracking
 * first compare the number with a list of milestones and then go through Vek_Tracking, while ad
 * revenue goes to the client directly with its parameters.
 */
#include "services/analytics/Tracking.h"

#include <algorithm>

#include "core/state/StoredKey.h"
#include "platform/Clients.h"

namespace hf {
namespace {

void Send(const std::string& name) { Clients::Get().attribution->Log(name); }
void Send(const std::string& stem, int number) { Send(stem + std::to_string(number)); }

}  // namespace

// True only for an exact match, not for a threshold: with 3, 5 and 10, a count of 4 or 11 fails. A
// count that jumps over a milestone never reports it.
bool IsMilestone(int count, std::initializer_list<int> milestones) { return std::ranges::count(milestones, count) > 0; }

void Vek_Tracking::OnInterDisplayed() { Send("af_inters_displayed"); }
void Vek_Tracking::LogInter(int count) { Send("af_inters_", count); }
void Vek_Tracking::LogRewardAds(int count) { Send("af_rv_", count); }
void Vek_Tracking::LogPassTutorial() { Send("af_pass_tutorial"); }
void Vek_Tracking::LogPassLevel(int level) { Send("af_pass_level_", level); }
void Vek_Tracking::LogSessionStart(int count) { Send("af_session_start_", count); }
void Vek_Tracking::LogScreenView(int count) { Send("af_screen_view_", count); }
void Vek_Tracking::LogClickIAP(const std::string& idprod) { Send("af_click_iap_" + idprod); }

void AttributionTracking::LogInter(int count) {
    if (IsMilestone(count, {3, 5, 10})) Vek_Tracking::LogInter(count);
}

void AttributionTracking::LogRewardAds(int count) {
    if (IsMilestone(count, {1, 3, 5, 10})) Vek_Tracking::LogRewardAds(count);
}

void AttributionTracking::LogPassLevel(int level) {
    if (IsMilestone(level, {1, 3, 4, 5, 10, 20})) Vek_Tracking::LogPassLevel(level);
}

void AttributionTracking::LogSessionStart() {
    // Raised on each call, reported or not. This key is separate from the "session_start" counter
    // that the facade keeps, so the two can differ.
    const int count = StoredInt("SessionStartCount").Add(1);
    if (IsMilestone(count, {1, 2, 3, 4, 5, 10})) Vek_Tracking::LogSessionStart(count);
}

void AttributionTracking::LogAdRevenue(const std::string& adNetwork, const std::string& mediationNetwork,
                                       double eventRevenue, const std::string& revenueCurrency,
                                       const std::string& adFormat) {
    Clients::Get().attribution->Log("ad_revenue", {{"network", adNetwork},
                                                   {"mediation", mediationNetwork},
                                                   {"revenue", eventRevenue},
                                                   {"currency", revenueCurrency},
                                                   {"ad_type", adFormat}});
}

}  // namespace hf
