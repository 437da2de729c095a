#pragma once

#include "core/screens/FormBase.h"

namespace hf {

class OnDiableLoad;

// The cover over the home scene. On a cold start it stays for a while and offers the app-open ad; on a return from play
// it gives way at once.
class DestroyLoading : public FormBase {
public:
    static constexpr float kSecondsBeforeAd = 6.5f, kSecondsAfterAd = 1.f;

    // The home entry, to which it hands over.
    Ref<OnDiableLoad> Load2;
    // The cover's own wait is over.
    bool IsNext = false;
    // The texts are loaded.
    bool IsNext3 = false;

    void OnStart() override;
    void OnUpdate() override;

private:
    Routine WaitAndOfferAd();
    void HandOver();
};

}  // namespace hf
