#pragma once

#include "core/screens/FormBase.h"
#include "meta/skins/Skin.h"

namespace hf {

class SetSkin;
class Text;

// Fills the skin screen, and wears, crafts, sells and tries out skins. A skin that is not owned is worn on trial for as
// long as it is shown.
class ControlSkin : public FormBase {
public:
    const std::vector<Skin>& myskin = Skin::All();
    // The fighter whose skin is shown.
    int showing_player = 0;

    // The notice that there are too few pieces.
    Ref<Object> thongBaoChuaDuManh;
    Ref<Text> txt_NameSkinFighter, txt_Benefit_dame, txt_Price, txt_CountGraft;
    Ref<Image> imgPiece, piecesBar;
    Ref<SetSkin> portrait;
    // The controls for a skin that is not owned yet, and for one that is.
    Ref<Object> GridBeforeHasSkin, btnBuySkin, GridAffterHasSkin;
    // The buttons that put the skin on, and take it off.
    Ref<Object> Used, Unused_;

    // Takes off every skin that was only worn on trial.
    static void ResetOnReloadScene();

    // Opens the skin screen for the fighter that the fighter screen shows.
    void OPEN();
    void UpdateSkin();
    // Takes the shown skin off unless it is owned.
    void EndTrial() const;
    void CloseSkins();

    // Put the skin on, and take it off.
    void MacSkin();
    void UnUsedSkin();
    // Crafts the skin, which does not use the pieces up.
    void Ghep();
    void Purchase();

    // The notice's two ways out.
    void GotoLuckyBox();
    void CloseTutorial();

    // Test flights: from the fighter screen, from the skin screen, and from the sale.
    void TestFighterNoSkin();
    void TestFighter();
    void TestFighterSaleNoSkin(int a);
    void TestFighterHasSkin(int b);

private:
    const TungSkin& Shown() const { return Skin::Of(showing_player); }
    void CheckUseSkin();
    // Writes the pieces and the price.
    void UpdateManhGhep();
    // Starts a test flight; `skin` is 1 to wear it.
    void BatDau(int fighter, int skin);
};

}  // namespace hf
