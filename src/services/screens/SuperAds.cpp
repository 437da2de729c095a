/*
 * Counts watched videos and pays for them, both at once and through the boxes of a ladder. Two
 * stored counters drive it: one for the day and one for the ladder, which outlives the daily
 * reset. A paid video raises both, and the display is then rebuilt from storage.
 */
#include "services/screens/SuperAds.h"

#include <algorithm>

#include "core/state/Earn_gift.h"
#include "core/state/StoredKey.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/Gifts.h"
#include "services/Vek_Interface.h"

namespace hf {
namespace {

constexpr StoredInt kVideosToday{"CountVideoPerDay"}, kVideosOnLadder{"CountVideoBigAds"};
constexpr StoredFlags kClaimed{"EarnedBigAds"};

std::string OutOf(int count, int total) { return std::to_string(count) + "/" + std::to_string(total); }
// `at` throws for a box outside 0 to 3, which also guards EarnBigAds before it indexes the ladder.
bool IsLit(int box) { return kVideosOnLadder.Get() >= SuperAds::kLadder.at(box).videos; }
bool CanClaim(int box) { return IsLit(box) && !kClaimed[box].Get(); }

// Each box is a quarter of the bar further on.
float Fill(int videos) {
    // The slope changes at each stretch: 10 videos fill 0.25, 35 fill 0.59375 and 75 fill 0.875.
    if (videos < 20) return float(videos) * 0.025f;
    if (videos < 50) return 0.5f + float(videos - 20) * 0.00625f;
    return std::min(1.f, 0.75f + float(videos - 50) * 0.005f);
}

}  // namespace

void SuperAds::Open() {
    window->SetActive(true);
    FormBase::Open();
    UpdateAds();
}

void SuperAds::Close() {
    FormBase::Close();
    window->SetActive(false);
}

void SuperAds::ShowAds() { Vek_Interface::Current->ShowVideoAd(VideoReward::kLadder); }

void SuperAds::WatchAds() {
    const Gift coins{"gold", kCoinsPerVideo};
    // The counters go in as gifts under their storage names, beside the coins; only the coins are
    // revealed.
    EarnGifts({{kVideosToday.Name(), 1}, {kVideosOnLadder.Name(), 1}, coins});
    RevealGifts({coins});
    UpdateAds();
}

void SuperAds::EarnBigAds(int no) {
    if (!CanClaim(no)) return;
    kClaimed[no].Set(true);
    // Runs after the claim is stored, so the last box's own mark is wiped too and the new round
    // starts unclaimed.
    if (no == kBoxes - 1) ResetBigAds();
    const Box& box = kLadder[no];
    const std::vector<Gift> gifts{{"gem", box.gems}, {"gold", box.coins}, {box.luckyBoxKey, 1}};
    EarnGifts(gifts);
    RevealGifts(gifts);
    UpdateBigAds();
}

void SuperAds::ResetAdsNewDay() {
    object.SetActive(true);
    kVideosToday.Delete();
    UpdateAds();
}

void SuperAds::UpdateAds() {
    const int today = kVideosToday.Get();
    countVideoPerDay->text = OutOf(today, kVideosPerDay);
    watchAdsPerday->SetActive(today != kVideosPerDay);
    UnWatchAdsPerday->SetActive(today == kVideosPerDay);
    UpdateBigAds();
}

void SuperAds::UpdateBigAds() {
    const int videos = kVideosOnLadder.Get();
    progress->fillAmount = Fill(videos);
    for (int i = 0; i < kBoxes; ++i) {
        // Capped at the box's goal: 35 videos read 10/10, 20/20, 35/50 and 35/100.
        countVideoBigAds[i]->text = OutOf(std::min(videos, kLadder[i].videos), kLadder[i].videos);
        lightBox[i]->SetActive(IsLit(i));
        tick[i]->SetActive(kClaimed[i].Get());
        claim[i]->SetActive(CanClaim(i));
    }
}

void SuperAds::ResetBigAds() {
    for (int i = 0; i < kBoxes; ++i) kClaimed[i].Delete();
    kVideosOnLadder.Delete();
}

}  // namespace hf
