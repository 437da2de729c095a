#pragma once

#include "core/state/ClassPlayerPreft.h"
#include "core/util/ActionHelper.h"
#include "engine/scene/Object.h"
#include "services/ads/Vek_Ad.h"

namespace hf {

// Moves a native ad's view onto a screen and off it. No screen has one, and no ad source fills one.
class NativeAdsManage : public Component {
public:
    Ref<Object> CcNativeAdsHandle;

    // Puts the view on `place`, once a level is cleared and while ads are not removed.
    void SetTransformNativeAds(Ref<Object> place) {
        if (ClassPlayerPreft::LevelName.Get() == 0 || AdsRemovedForever()) return;
        if (CcNativeAdsHandle && place) CcNativeAdsHandle->SetPosition(place->Position());
    }
    // The same, half a second from now.
    void SetActiveDelay(Ref<Object> place) {
        StartRoutine(ActionHelper::StartAction([this, place] { SetTransformNativeAds(place); }, 0.5f));
    }
    // Parks the view far off the screen.
    void SetActiveFalse() {
        if (CcNativeAdsHandle) CcNativeAdsHandle->SetPosition({1000.f, 1000.f});
    }
};

}  // namespace hf
