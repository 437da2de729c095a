#pragma once

#include <string>
#include <vector>
#include "core/screens/FormBase.h"

#include "platform/Ads.h"

namespace hf {

class Text;

// Shows one of the game's tips, which are what its ads are made of.
class TipCard : public Component {
public:
    Ref<Image> picture;
    Ref<Text> title;
    // The banner has none.
    Ref<Text> body;

    // Moves on to the next tip. With the player's consent, tips about what is still locked are skipped.
    void ShowNext();

    // `data/services/tips.json`, read whole the first time.
    struct Tip {
        std::string picture, text;
        int fromLevel = 0;
    };
    static const std::vector<Tip>& Tips();
};

// A full-screen ad. The game is suspended behind it.
class HouseAdScreen : public FormBase {
public:
    Ref<TipCard> card;
    Ref<Image> timeBar;
    // What only a rewarded ad shows, with its countdown, and what only the others show.
    Ref<Object> rewardedPart, plainPart;
    Ref<Text> countdown;

    void Open() override;
    void Close() override;
    void OnUpdate() override;

    // Ends the ad now; a rewarded one does not pay.
    void Skip();
};

// A banner or a medium rectangle. It steps aside during play, and wherever it would cover a button or a label.
class InlineAd : public Component {
public:
    AdFormat format = AdFormat::Banner;
    // The part that shows and hides.
    Ref<TipCard> card;

    void OnLateUpdate() override;

private:
    bool HasRoom() const;

    // How long it has had room without a break.
    float roomSeconds = 0.f;
    float tipSeconds = 0.f;
};

}  // namespace hf
