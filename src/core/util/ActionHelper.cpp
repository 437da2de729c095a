/*
 * Small helpers for the game's flow: a delayed call, the current scene, the timing of
 * interstitials and the removal of an ad.
 */
#include "core/util/ActionHelper.h"

#include "core/screens/ManagerUIHome.h"
#include "core/screens/ManagerUIIngame.h"
#include "core/state/ClassPlayerPreft.h"
#include "services/ads/Vek_Ad.h"
#include "services/remote/RemoteSetting.h"

namespace hf::ActionHelper {

Routine StartAction(std::function<void()> action, float delay, bool unscaleTime) {
    const Wait wait = unscaleTime ? RealSeconds(delay) : Seconds(delay);
    co_await wait;
    action();
}

TypeScene GetCurrentScene() {
    if (ManagerUIHome::current) return TypeScene::HomeScene;
    return ManagerUIIngame::current ? TypeScene::GameplayScene : TypeScene::BeginScene;
}

bool CheckShowInterAds() {
    if (PlayType::IsDaily(ClassPlayerPreft::typePlay.Get())) return true;
    const int first = RemoteSetting::current->LevelFirstShowAds;
    const int step = RemoteSetting::current->LevelNextShowAds;
    const int cleared = ClassPlayerPreft::LevelName.Get();
    // Before the first ad level, only the session whose `mandangchon` is one below it counts.
    if (cleared < first) return ClassPlayerPreft::mandangchon.Get() + 1 == first;
    // With a first level of 5 and a step of 3, this holds at 5, 8 and 11. A step below 1 allows
    // none, and testing it first avoids a division by zero.
    return step >= 1 && (cleared - first) % step == 0;
}

void DestroyMrec() {
    if (Vek_Ad::Current) Vek_Ad::Current->DestroyMREC();
}

}  // namespace hf::ActionHelper
