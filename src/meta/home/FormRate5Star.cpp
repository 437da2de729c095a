/*
 * Lights the tapped stars, then lets a routine ask for the rating or show thanks before it closes
 * the form.
 */
#include "meta/home/FormRate5Star.h"

#include "core/screens/ManageUIAllScene.h"
#include "core/sound/SoundAndMusicController.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/state/StoredKey.h"
#include "meta/rewards/FormBuySuccess.h"
#include "services/Vek_Interface.h"

namespace hf {

void FormRate5Star::Close() {
    Sounds().PlaySound(Sfx::kClick);
    AfterGameRequest::Close();
}

void FormRate5Star::AgreeRate5Star(int countStar) {
    for (int star = 0; star < YellowStarParent->ChildCount(); ++star)
        YellowStarParent->Child(star).SetActive(star < countStar);
    // A second tap corrects the first.
    rating.Stop();
    // With 3 stars, children 0 to 2 light up, thanks follow after 1 second and the form closes 0.5
    // seconds later; with 5, the first wait is 0.
    rating = StartRoutine(RateAddCoins(countStar >= 5));
}

Routine FormRate5Star::RateAddCoins(bool isFull) {
    co_await Seconds(isFull ? 0.f : 1.f);
    if (isFull) {
        Vek_Interface::Current->RateInApp();
        ClassPlayerPreft::darate.Set(1);
    } else {
        FormBuySuccess& thanks = *ManageUIAllScene::current->formBuySuccess;
        thanks.Open();
        thanks.SetText(1);
    }
    co_await Seconds(0.5f);
    Close();
}

}  // namespace hf
