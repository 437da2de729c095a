/*
 * Runs the skin screen on two stored marks for each fighter, kSkinOwned and kSkinWorn, which count
 * by being there. OPEN picks the fighter and puts a skin that is not owned on for trial,
 * UpdateSkin and UpdateManhGhep fill the screen, and EndTrial takes the trial off again. Whatever
 * changes the worn mark here from a button goes through CheckUseSkin, which redraws the portrait
 * and the fighter preview. The test flights all end in BatDau.
 */
#include "meta/skins/ControlSkin.h"

#include <fmt/format.h>

#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIHome.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/texts/LocalizationManager.h"
#include "core/util/Numbers.h"
#include "engine/ui/Text.h"
#include "meta/boxes/FormLuckyBox.h"
#include "meta/fighters/FireAnim.h"
#include "meta/fighters/FormFighter.h"
#include "meta/home/FormMenuLevel.h"
#include "meta/packs/FormSaleFighter.h"
#include "meta/rewards/FormTitleCoinAndGem.h"
#include "meta/skins/FormSkin.h"
#include "meta/skins/SetSkin.h"
#include "services/Vek_Interface.h"
#include "services/packs/Pack.h"
#include "session/Done_GameController.h"
#include "session/fighter/FighterData.h"

namespace hf {
namespace {

using namespace ClassPlayerPreft;

ManagerUIHome& Home() { return *ManagerUIHome::current; }

int PiecesOf(const TungSkin& skin) { return StoredInt(skin.tenManhSkin).Get(); }

void TakeOffUnlessOwned(int fighter) {
    if (!kSkinOwned[fighter].Exists()) kSkinWorn[fighter].Delete();
}

}  // namespace

void ControlSkin::ResetOnReloadScene() {
    // TestFighter starts a flight without calling EndTrial itself, so a trial can outlast the
    // screen. All fighters are swept, not just one.
    for (int fighter = 0; fighter < kFighterCount; ++fighter) TakeOffUnlessOwned(fighter);
}

void ControlSkin::OPEN() {
    showing_player = Home().formFighter->indexChooseFighter;
    // A trial is stored as an ordinary worn mark, so whatever asks for the worn look sees it. An
    // owned skin stays as the player left it, on or off.
    if (!kSkinOwned[showing_player].Exists()) kSkinWorn[showing_player].Set(1);
    Home().formSkin->Open();
    UpdateSkin();
    UpdateManhGhep();
}

void ControlSkin::UpdateSkin() {
    const InfoFighter& fighter = FighterData::Records().at(showing_player);
    txt_NameSkinFighter->text = fmt::format("{}: {}", fighter.name, Tr(Shown().nameSkin));
    // The bonus is a fraction, so 0.15 reads "+15%".
    txt_Benefit_dame->text = fmt::format("+{}% {}", RoundToInt(fighter.DameSkin * 100.f), Tr("SkinDamage"));
    // The portrait needs its number and both pictures before CheckUseSkin below, which makes it
    // choose between them.
    portrait->loaimaybay = showing_player;
    portrait->anhmacdinh = fighter.Portrait(false);
    portrait->anhskin = fighter.Portrait(true);

    const bool owned = kSkinOwned[showing_player].Exists();
    GridAffterHasSkin->SetActive(owned);
    GridBeforeHasSkin->SetActive(!owned);
    btnBuySkin->SetActive(Shown().CanbeBuy && !owned);
    CheckUseSkin();
}

void ControlSkin::EndTrial() const { TakeOffUnlessOwned(showing_player); }

void ControlSkin::CloseSkins() { Home().formFighter->OpenPlayer(); }

void ControlSkin::MacSkin() {
    kSkinWorn[showing_player].Set(1);
    CheckUseSkin();
}

void ControlSkin::UnUsedSkin() {
    // Deleted rather than set to 0, since a stored 0 would still exist and so count as worn.
    kSkinWorn[showing_player].Delete();
    CheckUseSkin();
}

void ControlSkin::Ghep() {
    if (PiecesOf(Shown()) < Shown().somanhcanthiet) {
        thongBaoChuaDuManh->SetActive(true);
    } else {
        // The worn mark is left alone: a skin crafted during its trial is now owned, so EndTrial
        // no longer takes it off.
        kSkinOwned[showing_player].Set(1);
        UpdateSkin();
        // The packs report the other skins; the last fighter's can only be crafted.
        if (showing_player == kFighterCount - 1) Vek_Interface::Current->LogEventString("UnlockSkinType6");
    }
    Home().formFighter->fireanim->ChangeSkin();
}

// The pack number stays 0 for a skin that is not sold. UpdateSkin hides the buy button in that
// case.
void ControlSkin::Purchase() { Vek_Interface::Current->PurchaseItem(Shown().idBuyShopIap); }

void ControlSkin::GotoLuckyBox() {
    // Hidden directly, because FormSkin::Close would bring the fighter screen back under the lucky
    // box. The trial must therefore be ended here.
    Home().formSkin->object.SetActive(false);
    EndTrial();
    CloseTutorial();
    Home().formLuckyBox->Open();
    Home().formFighter->fireanim->TurnOff();
}

void ControlSkin::CloseTutorial() { thongBaoChuaDuManh->SetActive(false); }

void ControlSkin::TestFighterNoSkin() { BatDau(Home().formFighter->indexChooseFighter, 0); }

void ControlSkin::TestFighter() { BatDau(showing_player, 1); }

void ControlSkin::TestFighterSaleNoSkin(int a) {
    BatDau(a, 0);
    Home().formSaleFighter->Close();
}

void ControlSkin::TestFighterHasSkin(int b) {
    SetIndexTempSkin(b, 1);
    BatDau(b, 1);
    Home().formSaleFighter->Close();
}

void ControlSkin::CheckUseSkin() {
    const bool worn = kSkinWorn[showing_player].Exists();
    Used->SetActive(!worn);
    Unused_->SetActive(worn);
    portrait->RunIMethorInGame();
    Home().formFighter->fireanim->ChangeSkin();
}

void ControlSkin::UpdateManhGhep() {
    const TungSkin& skin = Shown();
    txt_CountGraft->text = fmt::format("{}/{}", PiecesOf(skin), skin.somanhcanthiet);
    // The pieces are not used up and can exceed the need: 45 of 30 is written "45/30", while the
    // bar stops at full.
    piecesBar->fillAmount = Clamp01(float(PiecesOf(skin)) / float(skin.somanhcanthiet));
    imgPiece->picture = skin.sprPiece;
    // ReadSkin has checked that the pack of a skin on sale can be found, so the result is used
    // without a null test.
    if (skin.CanbeBuy) txt_Price->text = Pack::Find(skin.idBuyShopIap)->PriceLabel();
}

void ControlSkin::BatDau(int fighter, int skin) {
    isTestSkin.Set(1);
    Home().formMenuLevel->Close();
    controller->luachontenman(LevelCode::kTryOut);
    SetIndexTempSkin(showing_player, skin);
    idFighterTest.Set(fighter);
    CurrencyBar()->Close();
    // Comes last, once the test mark, the level code, the look and the fighter have all been set
    // for the session.
    controller->StartGame();
}

}  // namespace hf
