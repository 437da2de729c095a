/*
 * Shows the defeat offers, either together behind tabs or one alone, in place of the home button's
 * menu or the defeat screen. Tabs and kOffers run in parallel, so one index names an offer in
 * both. CloseAll switches every button and panel off, and OpenEachOffer relies on that, as it only
 * turns on the tabs of open offers. Picking a tab folds the others at once and leaves the
 * unfolding to a routine.
 */
#include "meta/shop/FormOffer.h"

#include <algorithm>

#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIHome.h"
#include "core/screens/ManagerUIIngame.h"
#include "core/screens/Shown.h"
#include "engine/tween/Tween.h"
#include "meta/home/FormMenuHome.h"
#include "meta/rewards/FormTitleCoinAndGem.h"
#include "meta/shop/Offers.h"
#include "services/Vek_Interface.h"
#include "session/results/FormDefeat.h"

namespace hf {

void FormOffer::OpenEachOffer() {
    const auto first = std::ranges::find_if(kOffers, &DefeatOffer::IsOpen);
    object.SetActive(true);
    CurrencyBar()->Open();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (!kOffers[i].IsOpen()) continue;
        tabs[i].button->SetActive(true);
        tabs[i].cover->SetActive(false);
    }
    // With no offer open, nothing is selected.
    if (first != kOffers.end()) ShowEachOffer(int(first - kOffers.begin()));
}

void FormOffer::ShowEachOffer(int a) {
    for (const Tab& other : tabs) {
        // at() throws on a bad index before any tab has changed, so Select can index without a
        // check. For a = 1, tabs 0 and 2 are covered, their buttons shrink to 0.85 and their
        // panels fold to zero height.
        if (&other == &tabs.at(a)) continue;
        other.cover->SetActive(true);
        other.selected->SetActive(false);
        Tween::Scale(*other.button, 0.85f, 0.2f);
        Tween::Scale(*other.panel, Vec2{1.f, 0.f}, 0.1f);
    }
    // Or two quick taps would unfold two panels.
    selecting.Stop();
    selecting = StartRoutine(Select(a));
}

Routine FormOffer::Select(int a) {
    const Tab& chosen = tabs[a];
    // Longer than the 0.1 s fold, so the other panels have finished closing before they are
    // switched off.
    co_await Seconds(0.15f);
    animEgg->SetActive(true);
    tab->SetActive(true);
    for (const Tab& each : tabs) each.panel->SetActive(&each == &chosen);
    Tween::Scale(*chosen.panel, 1.f, 0.1f);
    chosen.selected->SetActive(true);
    Tween::Scale(*chosen.button, 1.f, 0.1f);
    chosen.cover->SetActive(false);

    co_await Seconds(1.f);
    Tween::MoveX(*animEgg, chosen.button->Position().x, 0.2f);
}

void FormOffer::Show1(int k) {
    if (const auto home = ManagerUIHome::current) {
        if (!home->formMenuHome->IsShown()) return;
        SetShown(home->formMenuHome->BtnAllOfferHome, true);
    } else {
        FormDefeat& defeat = *ManagerUIIngame::current->formDefeat;
        if (!defeat.IsShown()) return;
        defeat.Close();
    }
    object.SetActive(true);
    // The scale is set outright, since an earlier fold may have left this panel at zero height.
    for (const Tab& each : tabs) each.panel->SetActive(&each == &tabs.at(k)).SetScale(1.f);
}

void FormOffer::UpdateShowBigOfferBtn() {
    CloseAll();
    if (const auto home = ManagerUIHome::current) {
        SetShown(home->formMenuHome->BtnAllOfferHome, std::ranges::any_of(kOffers, &DefeatOffer::IsOpen));
    }
}

void FormOffer::PurchaseItem(int noItem) {
    Vek_Interface::Current->PurchaseItem(noItem);
    CloseAll();
}

void FormOffer::CloseAll() {
    object.SetActive(false);
    for (const Tab& each : tabs) {
        each.button->SetActive(false);
        each.panel->SetActive(false);
    }
    tab->SetActive(false);
    animEgg->SetActive(false);
    // In a session this runs on every call, whether or not an offer was showing.
    if (ManagerUIIngame::current) ManagerUIIngame::current->formDefeat->Open();
}

}  // namespace hf
