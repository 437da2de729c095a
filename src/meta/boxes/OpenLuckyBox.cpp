/*
 * Takes payment for a box in one of three ways, and each of them ends in `OpenBox`, which draws
 * the gifts and passes them to the reveal screen. The stored video count links two of the ways:
 * every video lowers the gem price, and opening by gems or by the last video sets the count back
 * to 0. Opening a held box leaves it alone.
 */
#include "meta/boxes/OpenLuckyBox.h"

#include <fmt/format.h>

#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIHome.h"
#include "core/sound/SoundAndMusicController.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/state/Earn_gift.h"
#include "core/texts/LocalizationManager.h"
#include "engine/ui/Text.h"
#include "meta/boxes/FormLuckyBox.h"
#include "meta/boxes/FormOpenBoxOrCard.h"
#include "meta/calendar/FirstUse.h"
#include "meta/rewards/FormBuyGemOrNo.h"
#include "services/Vek_Interface.h"

namespace hf {
namespace {

constexpr int kBoxesOpenedTask = 109;
// The full prices of all boxes ever opened, however they were paid.
constexpr StoredInt kGemsForBoxes{"gemUseForBox"};

}  // namespace

void OpenLuckyBox::KiemTraSLBox(int) {
    Sounds().PlaySound(Sfx::kClick);
    FormLuckyBox& screen = *ManagerUIHome::current->formLuckyBox;
    if (kind.Held().Get() > 0) {
        kind.Held().Add(-1);
        OpenBox();
        // Only a held box counts as the first use. The offer itself waits until the lucky box
        // screen closes.
        if (FirstUse::Take(FirstUse::kOpenBox)) screen.IsShowSub = true;
    }
    screen.UpdateLuckyBox();
}

void OpenLuckyBox::OpenLuckyCountNormalBox(int) {
    Sounds().PlaySound(Sfx::kClick);
    // Read before the video count is cleared, which would raise it again. With a full price of
    // 300, 50 off for each video and two videos watched, it is 200.
    const int price = kind.GemPrice();
    if (ClassPlayerPreft::gem.Get() < price) return ManageUIAllScene::current->formBuyGemOrNo->OpenAndSetName(true);
    Earn_gift::Earn("gem", -price);
    kind.VideosWatched().Set(0);
    Refresh();
    OpenBox();
}

void OpenLuckyBox::ByVideo() {
    if (kind.VideosWatched().Add(1) >= kind.PriceBoxByVideo) {
        kind.VideosWatched().Set(0);
        OpenBox();
    }
    Refresh();
}

void OpenLuckyBox::Refresh() const {
    const int held = kind.Held().Get();
    Free->SetActive(held > 0);
    PaidByGem->SetActive(held <= 0);
    VideoBox->SetActive(held <= 0);
    SL->text = fmt::format("+{}", held);

    const int left = kind.VideosLeft();
    CountDownVideo->text = fmt::format("{} {} {}", Tr("WatchMore"), left, left == 1 ? Tr("Time") : Tr("Times"));
    PriceGem->text = std::to_string(kind.GemPrice());
}

// Made on first use, so `ShowInfoBox` can ask for the bag whether or not `OnStart` has run.
BoxBag& OpenLuckyBox::Bag() { return bag ? *bag : bag.emplace(kind); }

void OpenLuckyBox::OpenBox() {
    ClassPlayerPreft::SetAddQuest(kBoxesOpenedTask, 1);
    FormOpenBoxOrCard& reveal = *ManagerUIHome::current->formOpenBoxOrCard;
    for (int countGift = 0; countGift < kDrawsEachBox; ++countGift) {
        // The draw has already granted the reward, so the frame filled next only displays it.
        const int slot = Bag().CickRD();
        reveal.HieuUng(slot, countGift, kind.Reward(slot).amount, CardOrBox::box);
    }
    if (!kind.event.empty()) Vek_Interface::Current->LogEvent(kind.event);
    Vek_Interface::Current->LogEventInt(kGemsForBoxes.Name(), kGemsForBoxes.Add(kind.GemCanDung));
    reveal.STT = kind.typeBox;
    reveal.Open();
}

}  // namespace hf
