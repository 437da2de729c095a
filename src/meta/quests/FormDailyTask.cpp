/*
 * Shows today's tasks and restarts what is counted by the day. The rows of allDailyTask stand in
 * the order of Goal::DailyTasks, so one index serves the row, its goal and IsTaskOfToday.
 * ResetDailyTask draws new tasks but leaves the rows alone; Open is what shows the new choice.
 */
#include "meta/quests/FormDailyTask.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "bosses/BossCatalogue.h"
#include "core/screens/ManagerUIHome.h"
#include "core/state/ClassPlayerPreft.h"
#include "engine/base/Random.h"
#include "meta/calendar/Calendar.h"
#include "meta/cards/CardPacks.h"
#include "meta/quests/Controller_Each_Quest.h"
#include "meta/vip/VipStatic.h"
#include "services/remote/RemoteSetting.h"
#include "services/screens/SuperAds.h"

namespace hf {
namespace {}  // namespace

void FormDailyTask::Open() {
    FormBase::Open();
    if (ClassPlayerPreft::LevelName.Get() > 0) ShowTasksOfToday();
}

void FormDailyTask::UpdateMainDailyTask() const {
    for (const auto& row : mainQuest) row->SetProgress();
}

void FormDailyTask::ResetDailyTask() {
    CardPacks::ResetCardOpenNewDay();
    ClassPlayerPreft::IDBossChallenger.Set(Random::Range(0, kBossCount));
    ClassPlayerPreft::CountTimePlayDailyChallenger.Set(RemoteSetting::current->LvReSetDailyChallenger);
    ManagerUIHome::current->formSuperAds->ResetAdsNewDay();
    spdlog::debug("reset daily task");
    Calendar::kReceived.Set(0);
    DrawDailyTasks();
    // One spin comes on top of the VIP total: 2 there gives 3.
    ClassPlayerPreft::CurrentSpin.Set(VipStatic::TotalSpin.Get() + 1);
}

bool FormDailyTask::HasClaim() {
    const std::vector<Goal>& tasks = Goal::DailyTasks();
    for (int row = 0; row < int(tasks.size()); ++row) {
        // The counter of a task that was not drawn may reach its target too, and must not light
        // the badge for a hidden row.
        if (IsTaskOfToday(row) && tasks[row].IsClaimable()) return true;
    }
    return std::ranges::any_of(Goal::MainTasks(), &Goal::IsClaimable);
}

void FormDailyTask::ShowTasksOfToday() const {
    for (int row = 0; row < int(allDailyTask.size()); ++row) allDailyTask[row]->object.SetActive(IsTaskOfToday(row));
}

}  // namespace hf
