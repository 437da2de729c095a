/*
 * Waits for two flags before giving way to the home entry: the routine here raises one after its
 * two waits, and the other is raised from outside this class. A return from play skips both and
 * hands over already on start.
 */
#include "core/startup/DestroyLoading.h"

#include <spdlog/spdlog.h>

#include "core/startup/OnDiableLoad.h"
#include "core/state/ClassPlayerPreft.h"
#include "services/Vek_Interface.h"

namespace hf {

void DestroyLoading::OnStart() {
    IsNext = false;
    if (ClassPlayerPreft::ReloadFormScene2.Get() == 1) {
        HandOver();
    } else {
        StartRoutine(WaitAndOfferAd());
    }
}

void DestroyLoading::OnUpdate() {
    if (!IsNext || !IsNext3) return;
    // Only the long way in gets here, since a return from play starts no routine to raise IsNext.
    ClassPlayerPreft::isShowPush.Set(0);
    ClassPlayerPreft::countToPush.Set(0);
    HandOver();
}

Routine DestroyLoading::WaitAndOfferAd() {
    co_await Seconds(kSecondsBeforeAd);
    if (const auto services = Vek_Interface::Current; services && services->isJustLaunch) {
        services->ShowAppOpenAd();
        services->isJustLaunch = false;
    } else {
        spdlog::debug("UA ALO");
    }
    co_await Seconds(kSecondsAfterAd);
    IsNext = true;
}

void DestroyLoading::HandOver() {
    // The cover must go even if the entry fails, or the player would be left behind it.
    Errors::Guard(this, [this] { Load2->Open(); });
    // With both flags down, an update that still arrives cannot hand over a second time.
    IsNext = IsNext3 = false;
    object.Destroy();
}

}  // namespace hf
