/*
 * Walks the player through the donation steps, one pop-up at a time. The stored step picks the
 * pop-up and moves on only after a purchase, while declining leaves it as it is. Every change of a
 * pop-up ends in ShowWhileNeeded, which alone decides whether the whole form is active.
 */
#include "meta/shop/FormDonate.h"

#include <algorithm>
#include <map>

#include "core/screens/ManagerUIHome.h"
#include "core/screens/Shown.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/texts/LanguageSheet.h"
#include "engine/ui/Text.h"
#include "meta/home/FormMenuHome.h"
#include "platform/Device.h"
#include "services/Vek_Interface.h"
#include "services/remote/RemoteSetting.h"

namespace hf {
namespace {

using namespace ClassPlayerPreft;

// Matches no index in popUpDonate, so showing this step hides them all.
constexpr int kNoStep = -1;

// Stores the new interval and restarts the victory count at 1, then updates the button if the home
// screen exists.
void AskAgainAfter(int victories) {
    FormDonate::kVictoriesBetweenRequests.Set(victories);
    CountVictoryDonate.Set(1);
    if (ManagerUIHome::current) ManagerUIHome::current->formMenuHome->ShowBtnDonate_Menu();
}

}  // namespace

std::string_view FormDonate::SheetFor(std::string_view language) {
    static const std::map<std::string_view, std::string_view> sheets{
        {"fr", "paperFr"}, {"de", "paperGE"}, {"it", "paperITA"}, {"ja", "paperJA"},
        {"ko", "paperKO"}, {"pt", "paperPO"}, {"es", "paperSP"},  {"vi", "paperVI"},
    };
    const auto found = sheets.find(language);
    // A language without a sheet of its own gets the English one: "ja" gives "paperJA", "en" falls
    // through to "paperEN".
    return found == sheets.end() ? "paperEN" : found->second;
}

void FormDonate::ShowDonate() {
    const int step = currentDonate.Get();
    // After the last step nothing would bring the result screen back.
    if (step < std::ssize(popUpDonate)) SetStateWinLose(false);
    ShowStep(step);
}

void FormDonate::PurchaseItem(int itemId) {
    Vek_Interface::Current->PurchaseItem(itemId);
    CloseDonate();
}

void FormDonate::DonBuyDonate() {
    CloseDonate();
    ShowBtnDonate.Set(1);
    const auto home = ManagerUIHome::current;
    // Declining changes the interval only when the home menu is open; elsewhere the count of
    // victories is left alone.
    if (home && home->formMenuHome->isOpened) AskAgainAfter(RemoteSetting::current->step_donate_affterShow);
}

void FormDonate::BuyDonateSuccessFromVekI_Inter() {
    currentDonate.Add(1);
    SuccessDonate->text = LanguageSheet::Load(SheetFor(Device::Language()))["SuccessDonate"];
    // Has to be active before CloseDonate, which hides the whole form when it finds no pop-up
    // showing.
    BuyDonateSuccess->SetActive(true);
    CloseDonate();
    ShowBtnDonate.Delete();
    AskAgainAfter(RemoteSetting::current->step_donate_afterBuy);
}

void FormDonate::CloseDonate() {
    SetStateWinLose(true);
    ShowStep(kNoStep);
}

void FormDonate::CloseThanks() {
    BuyDonateSuccess->SetActive(false);
    ShowWhileNeeded();
}

void FormDonate::ShowStep(int step) {
    ShowOnly(popUpDonate, step);
    ShowWhileNeeded();
}

void FormDonate::ShowWhileNeeded() {
    const auto shows = [](const Ref<Object>& popup) { return popup->IsActive(); };
    object.SetActive(shows(BuyDonateSuccess) || std::ranges::any_of(popUpDonate, shows));
}

}  // namespace hf
