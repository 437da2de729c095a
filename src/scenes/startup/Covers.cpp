#include "core/screens/Panels.h"
#include "scenes/Assemblies.h"
#include "scenes/kit/Kit.h"
#include "services/ads/PanelLoadingShowAds.h"

namespace hf {
namespace {

template <class Cover>
Cover& AddWaitingCover(Stage& stage, const Words& words) {
    Cover& cover = AddScreen<Cover>(stage);
    AddShade(cover.object, 0.88f);
    // On a card of its own, so that the menu's pictures below don't show through the spinner.
    const auto card = AddCard(cover.object, {420.f, 300.f});
    AddIcon(card, "kit/spinner", 120.f).At(0.f, 40.f).template With<Spin>(-300.f);
    AddLabel(card, words, Style::Value, {380.f, 0.f}).At(0.f, -80.f);
    return cover;
}

}  // namespace

void AddWaitingCovers(Stage& stage) {
    stage.shared->panelLoadingBuyIap = AddWaitingCover<PanelLoadingBuyIAP>(stage, "PleaseWait");
    stage.shared->panelLoadingShowAds = AddWaitingCover<PanelLoadingShowAds>(stage, "AdBreak");
    stage.shared->panelLoadingShowAoa = AddWaitingCover<PanelLoadingShowAds>(stage, "AdBreak");
    if (stage.home) stage.home->panelLoadingShowAdsOnCampaign = AddWaitingCover<PanelLoadingShowAds>(stage, "AdBreak");
}

void AddPanelIntroduceVip(Stage& stage) {
    auto [form, body, title, close] = AddPopup<PanelIntroduceVip>(stage, "NewVipLevel", {600.f, 600.f}, Hue::Violet);
    stage.shared->panelIntroduceVip = form;
    // It is shown without `Open`, which is what restores a faded backdrop.
    form.isDelayClose = false;
    AddRays(body, 400.f).At(0.f, 105.f);
    AddIcon(body, RewardPicture("vipPoint"), 190.f).At(0.f, 105.f).With<Pulse>();
    AddLabel(body, "NewVipLevelInfo", Style::Body, {510.f, 130.f}).At(0.f, -75.f);
    AddButton(body, Hue::Green, "IGotIt", OP(form, Close)).Bottom(0.f, 88.f);
}

}  // namespace hf
