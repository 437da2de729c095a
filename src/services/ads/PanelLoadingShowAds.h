#pragma once

#include "engine/scene/Object.h"

namespace hf {

// Covers the screen while a full-screen ad starts.
class PanelLoadingShowAds : public Component {
public:
    // Shows the cover for so many seconds of game time; with 0 or less, until `Hide`.
    void Show(float timeShowLoad) {
        object.SetActive(true);
        IE_HIDE_LOADING.Stop();
        if (timeShowLoad > 0.f) IE_HIDE_LOADING = StartRoutine(HideAfter(timeShowLoad));
    }
    void Hide() { object.SetActive(false); }

private:
    Routine HideAfter(float seconds) {
        co_await Seconds(seconds);
        Hide();
    }

    RoutineHandle IE_HIDE_LOADING;
};

}  // namespace hf
