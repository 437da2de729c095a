#pragma once

#include "core/screens/FormBase.h"

namespace hf {

class Controller_Each_Quest;

// The quest screen's list of today's tasks.
class FormDailyTask : public FormBase {
public:
    // The rows of `Goal::MainTasks`, and of `Goal::DailyTasks`.
    std::vector<Ref<Controller_Each_Quest>> mainQuest, allDailyTask;

    void Open() override;
    void UpdateMainDailyTask() const;
    // Begins a new day for all that is counted by the day, here and on other screens.
    void ResetDailyTask();

    // Whether one of today's tasks can be claimed.
    static bool HasClaim();

private:
    void ShowTasksOfToday() const;
};

}  // namespace hf
