#pragma once

#include <initializer_list>
#include <string>

namespace hf {

bool IsMilestone(int count, std::initializer_list<int> milestones);

// Attribution events, each sent whenever it is called.
namespace Vek_Tracking {

void OnInterDisplayed();
void LogInter(int count);
void LogRewardAds(int count);
void LogPassTutorial();
void LogPassLevel(int level);
void LogSessionStart(int count);
void LogScreenView(int count);
void LogClickIAP(const std::string& idprod);

}  // namespace Vek_Tracking

// Attribution events that are sent only at their own milestones, and the revenue of ads.
namespace AttributionTracking {

void LogInter(int count);
void LogRewardAds(int count);
void LogPassLevel(int level);
void LogSessionStart();
void LogAdRevenue(const std::string& adNetwork, const std::string& mediationNetwork, double eventRevenue,
                  const std::string& revenueCurrency, const std::string& adFormat);

}  // namespace AttributionTracking
}  // namespace hf
