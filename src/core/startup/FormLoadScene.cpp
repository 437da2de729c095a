/*
 * Fills a bar over a fixed time, then lets the scene prepared at the outset take over.
 */
#include "core/startup/FormLoadScene.h"

#include <spdlog/spdlog.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "services/ads/MrecManager.h"

namespace hf {

void FormLoadScene::Load(int id) {
    idScene = id;
    Open();
    // An earlier routine left running would move the bar and activate its scene alongside the new
    // one.
    IE_LOAD.Stop();
    IE_LOAD = StartRoutine(RunLoad());
}

Routine FormLoadScene::RunLoad() {
    co_await EndOfFrame();
    if (MrecManager::instance) MrecManager::instance->ClearObjectMrec();
    Scene::Prepare(idScene);
    spdlog::debug("Load 53");
    // The test comes before the addition, so the last share can pass 1: at 1.99 of 2 seconds, a
    // frame of 0.03 gives 1.01.
    for (float elapsed = 0.f; elapsed <= timeLoad;) {
        co_await EndOfFrame();
        elapsed += Time::Delta();
        LoadingBar->fillAmount = curve.Evaluate(elapsed / timeLoad);
    }
    spdlog::debug("Load 63");
    Scene::AllowActivation();
}

}  // namespace hf
