#pragma once

#include <array>

#include "core/screens/FormBase.h"

namespace hf {

class Button;
class Text;

// The video ladder: coins for each of twenty videos a day, and four boxes on the way to a hundred.
class SuperAds : public FormBase {
public:
    static constexpr int kBoxes = 4, kVideosPerDay = 20, kCoinsPerVideo = 1000;

    struct Box {
        // The videos that light it.
        int videos;
        int gems, coins;
        const char* luckyBoxKey;
    };
    static constexpr std::array<Box, kBoxes> kLadder{{{10, 2, 3000, "CountNormalBox"},
                                                      {20, 5, 5000, "CountEpicBox"},
                                                      {50, 10, 20000, "CountSuperRareBox"},
                                                      {100, 20, 40000, "CountMysticBox"}}};

    // The screen's parent. The daily reset activates the screen's own object, which must not bring it up.
    Ref<Object> window;
    Ref<Text> countVideoPerDay;
    Ref<Image> progress;
    // The watch button, and its grey copy.
    Ref<Object> watchAdsPerday, UnWatchAdsPerday;
    std::array<Ref<Text>, kBoxes> countVideoBigAds;
    // The marks of a claimed box and of a reached one, and its claim button.
    std::array<Ref<Object>, kBoxes> tick, lightBox, claim;

    void Open() override;
    void Close() override;

    // Asks for a video.
    void ShowAds();
    // Pays for a watched one.
    void WatchAds();
    // Claims a box, if it is lit and unclaimed. The last one starts the ladder again.
    void EarnBigAds(int no);
    void ResetAdsNewDay();
    void UpdateAds();

private:
    void UpdateBigAds();
    void ResetBigAds();
};

}  // namespace hf
