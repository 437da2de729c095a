#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/draw/Picture.h"
#include "meta/fighters/FighterPager.h"
#include "meta/fighters/UpgradePanel.h"

namespace hf {

enum class Track;

// The fighter shop: buys fighters, and upgrades their power and their bullet-level limit.
class FormFighter : public FighterPager {
public:
    // The panel of an owned fighter, and that of one for sale.
    Ref<Object> streng, buy_plane;
    // The upgrade tutorial points at their `upgrade` buttons, and then at `Back`.
    UpgradePanel power, limit;
    Ref<Object> Back;

    // The price in coins or gems with its icon, and the pack's price. A fighter without a pack hides that button.
    Ref<Text> priceGoldPlane, priceUSDPlane;
    Ref<Image> BieuTuongMua;
    Ref<Object> btnBuyByUSD;

    // The combat power of this fighter and of all, and under each what the VIP level adds.
    Ref<Text> Fighter_CP, Total_CP;
    std::array<Ref<Text>, 2> vipLines;
    // A place beside them, for the button that explains combat power.
    Ref<Object> cpHelpPlace;

    // The badge of the weekly VIP pack's sale: its crown, lit or not, and its texts.
    Ref<Image> crowSub;
    Picture HasSub, HaventSub;
    std::array<Ref<Text>, 4> SaleSub;

    // Badges, on any screen, for "some fighter can be upgraded"; and this screen's for "this one can be bought".
    std::vector<Ref<Object>> NoteUpgrade;
    Ref<Object> NOTEBUYFIGHTER;

    void Open() override;
    // Back to the home menu; after the first paid upgrade, by way of the weekly VIP offer.
    void Close() override;
    void OpenPlayer() override;

    // Buys the shown fighter with coins or gems, or as a pack.
    void BuyByGold();
    void BuyByUSD();

    // Pays for the next step with coins or gems.
    void Upgrade_power();
    void Upgrade_limitlv();
    // Shows a video towards the next step.
    void BeforeCheckUpgradePower();
    void BeforeCheckUpgradeLimitLv();
    // Counts a video that has been watched.
    void Upgrade_power_By_Video();
    void Upgrade_LimitLV_By_Video();

    // These leave for the shown fighter's skin, its transformer, and a test flight.
    void OpenSkin();
    void OpenTransformer();
    void TestFighter();

private:
    void UpgradeWithCurrency(Track track);
    void AskForVideo(Track track, int rewardId);
    void CountVideo(Track track);
    void TakeStep(Track track);
    // Tells the player why, if the step is not open.
    bool CheckGate(Track track) const;
    void FinishPointer(Track track);

    void Show_strength();
    void ShowSale() const;
    void ShowCombatPower() const;
    void CheckShowNoteUpgrade();
    const UpgradePanel& Panel(Track track) const;

    // Some fighter could be upgraded at some time since the scene was loaded.
    bool anyUpgradeSeen = false;
    // The weekly VIP offer is due when the screen closes.
    bool IsInitSub = false;
};

}  // namespace hf
