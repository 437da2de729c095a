#pragma once

#include <array>
#include <string>

#include "core/screens/FormBase.h"
#include "engine/base/Color.h"
#include "engine/draw/Picture.h"
#include "meta/boxes/BoxBag.h"

namespace hf {

class Rig;
class Text;

enum class CardOrBox { card, box };

// Shows what came out of a lucky box or a card pack. It grants nothing: fill the frames with `HieuUng`, then open it.
class FormOpenBoxOrCard : public FormBase {
public:
    // The gift index of fighter 0's card. The indices below it are the slots of a box.
    static constexpr int kFirstCard = kBoxSlots;
    // The frame in which a card shows.
    static constexpr int kCardFrame = 1;

    // By gift index.
    std::vector<Picture> arrGift;
    Ref<Object> parentOfFrame;
    std::array<Ref<Object>, kDrawsEachBox> arrFrameGift;
    std::array<Ref<Image>, kDrawsEachBox> arrImgGift;
    std::array<Ref<Text>, kDrawsEachBox> arrTxtGift;
    // The light behind the frames, and the colour of a card's amount.
    Ref<Object> flower;
    Color colorText;
    // The stand, and the box or the card wrapper that lands on it.
    Ref<Object> objBg;
    Ref<Rig> box, candy;
    // The box's skin for each kind.
    std::array<std::string, kBoxKinds> mySkinName;
    // The cards being shuffled.
    Ref<Object> AnimRandom;
    Ref<Text> txtShowCard;
    Ref<Object> claim;

    // The kind of the box that is being opened.
    int STT = 0;
    // A bonus card is to be shown after this one.
    bool isBonus = false;

    void OnCreate() override;
    // Puts a reward into a frame.
    void HieuUng(int index, int frame, int amount, CardOrBox mode);
    void Open() override;
    // Goes on to the bonus card, or closes.
    void Claim();

private:
    Routine BringIn();
    void ShowBoxGifts();
    Routine DelayShowClaim();
    void HideGifts() const;
    std::string CardCaption() const;

    CardOrBox cardOrBox = CardOrBox::card;
    // The card now shown is the bonus.
    bool turnOpen2 = false;
};

}  // namespace hf
