#pragma once

#include <string>
#include <vector>

#include "core/screens/FormBase.h"

namespace hf {

class Image;
class Text;

// The result of the daily challenge: its reward with a drawn card, and the offer of a run for twice or four times as
// much.
class FormWinDailyChallenger : public FormBase {
public:
    // Set before it is opened.
    bool isVictory = false;

    Ref<Text> titleText;
    Ref<Object> imgWin, imgLost;
    // A win's line about the boss and its two lines of offer; a loss has two lines of offer.
    Ref<Text> yourRewardWin, dix, dix2;
    Ref<Text> yourRewardDefeat, DixDefeat;
    // The rewards, their amounts, and the badges that a loss puts on them.
    Ref<Object> AllVic;
    Ref<Text> txtCoin, txtGem, txtCard;
    std::vector<Ref<Text>> allX2;
    // The card, and its spinning back while it is being drawn.
    Ref<Image> imgCard;
    Ref<Object> animationCard;
    Ref<Object> btnx2, btnX4;
    // Their captions: the factor, and the price unless that run is paid for already.
    Ref<Text> captionX2, captionX4;

    void Open() override;
    // Pays the reward of a win, in the frame that decides it. The card drawn shows when the screen opens.
    void Earn() const;
    void SetNameBoss(const std::string& nameBoss) const;

    void BuyIAPX2();
    void BuyIAPX4();
    // The pack has been granted: goes home, where the paid run starts.
    void PaidX2();
    void PaidX4();

private:
    void ShowOffer(int run) const;
    void SetGift() const;
    void SetFirstShow() const;
    Routine Reveal(int run) const;
    void StartPaidRun(int run, int nextStep);
};

}  // namespace hf
