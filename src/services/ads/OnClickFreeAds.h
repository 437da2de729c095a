#pragma once

#include "engine/ui/Button.h"
#include "services/Vek_Interface.h"

namespace hf {

// Makes the button on its object show a rewarded video. Tools find it as "OnClickFreeAds.ShowVideoAd:<id>".
class OnClickFreeAds : public Component {
public:
    explicit OnClickFreeAds(int idAds) : idAds(idAds) {}

    // One of `VideoReward`.
    int idAds;

    void OnStart() override {
        if (auto* AdsButton = object.Find<Button>()) AdsButton->Bind(OP(*this, ShowVideoAd, idAds));
    }
    void ShowVideoAd(int id) { Vek_Interface::Current->ShowVideoAd(id); }
};

}  // namespace hf
