/*
 * Keeps one index and redraws the screen from it. Arrows and swipes meet in ChosenPlayer, which
 * stores the index before it calls the virtual OpenPlayer, so a derived screen redraws by the new
 * value. OpenPlayer also sends the pager to that index.
 */
#include "meta/fighters/FighterPager.h"

#include "core/sound/SoundAndMusicController.h"
#include "engine/ui/ScrollView.h"

namespace hf {
namespace {

constexpr int kChangeSound = 16;

}  // namespace

void FighterPager::OnCreate() {
    FormBase::OnCreate();
    chosenByDrag->pageChanged.Connect(this, [this](int page) { MoveByDrag(page); });
}

void FighterPager::OpenPlayer() {
    for (int fighter = 0; fighter < kFighterCount; ++fighter) {
        const bool isShown = fighter == indexChooseFighter;
        typeplayer_mini[fighter]->SetActive(!isShown);
        typeplayer_mini2[fighter]->SetActive(isShown);
        typeplayer_2_type[fighter]->SetActive(isShown);
    }
    Previous->SetActive(indexChooseFighter != 0);
    Next->SetActive(indexChooseFighter != kFighterCount - 1);
    chosenByDrag->GoTo(indexChooseFighter);
}

void FighterPager::NextPlayer() { ChosenPlayer((indexChooseFighter + 1) % kFighterCount); }

void FighterPager::PreviousPlayer() { ChosenPlayer(indexChooseFighter - 1); }

void FighterPager::ChosenPlayer(int a) {
    Sounds().PlaySound(kChangeSound);
    // From fighter 0, PreviousPlayer passes -1, which becomes 6, the last of seven. A number past
    // the end is not corrected here, so callers keep it below kFighterCount.
    indexChooseFighter = a < 0 ? kFighterCount - 1 : a;
    OpenPlayer();
}

void FighterPager::MoveByDrag(int page) {
    // The page also changes when it follows a choice made another way.
    if (page != indexChooseFighter) ChosenPlayer(page);
}

}  // namespace hf
