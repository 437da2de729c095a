/*
 * Checks that scrolling backgrounds leave no gap and jump back to the right place. The first test
 * drives the two sky layers of the running game, while the others build bare objects and scroll
 * them directly or through the engine.
 */
#include "core/screens/ManageUIAllScene.h"
#include "engine/base/Screen.h"
#include "engine/draw/Sprite.h"
#include "session/backgrounds/FormAllBackGound.h"
#include "session/backgrounds/Scrollers.h"
#include "support/GameTest.h"

namespace hf {
namespace {

using Backgrounds = GameTest;

TEST_F(Backgrounds, TheSkyCoversTheScreenAtEverySpeed) {
    EnterHome();
    FormAllBackGound& manager = *ManageUIAllScene::current->formAllBackGround;
    manager.DisableAll();
    manager.EnableBgrInGame();
    const int shown = manager.indexListBgrInGame;
    auto& layers = manager.listBackGroundInGame.at(shown).typeGroup;
    EXPECT_EQ(layers[0].MySprite->color, kBlack);
    // The sky starts black. After 5.1 s a second enable has to keep the same background and leave
    // it fully white.
    Engine::Run(5.1f);
    manager.EnableBgrInGame();
    EXPECT_EQ(manager.indexListBgrInGame, shown);
    EXPECT_EQ(layers[0].MySprite->color, kWhite);

    const float reach = layers[0].MySprite->picture.Size().y / 2.f / Screen::kCanvasUnitsPerWorldUnit;
    for (int frame = 0; frame < 5000; ++frame) {
        for (int sky : {0, 1}) layers[sky].Scroll(10.f, frame % 2 ? 15.f : 1.f);
        const float first = layers[0].backGround->Position().y, second = layers[1].backGround->Position().y;
        // Centres closer than two half-heights mean the two pictures overlap. Together with the
        // next two checks, this keeps the whole span from -5.3 to 5.3 covered.
        ASSERT_LT(std::abs(first - second), 2.f * reach);
        ASSERT_LT(std::min(first, second) - reach, -5.3f);
        ASSERT_GT(std::max(first, second) + reach, 5.3f);
    }
}

TEST_F(Backgrounds, AMeteorDriftsOutwardAndACloudStopsComingBack) {
    EachBackGroundInGame layer;
    layer.backGround = Scene::Root().AddChild("Layer");
    layer.isThienthach = layer.isCloud = true;
    layer.Prepare();
    const auto fallOnce = [&] {
        layer.backGround->SetPosition({0.f, -12.9f});
        layer.Scroll(1.f, 1.f);
        return layer.backGround->Position();
    };
    // Falls 1 to 9 bring the layer back to the top. The tenth leaves it below, until ResetCloud
    // lets it return again.
    for (int fall = 1; fall < 10; ++fall) {
        const Vec2 back = fallOnce();
        EXPECT_NEAR(back.y, 12.7f, 1e-3f);
        // The layer comes back on the side opposite to its sideways drift, or in the middle, so
        // that it drifts across the view.
        EXPECT_LE(back.x * layer.hesoTrucX, 0.f);
    }
    EXPECT_LT(fallOnce().y, 0.f);
    layer.ResetCloud();
    EXPECT_GT(fallOnce().y, 0.f);
}

TEST_F(Backgrounds, TheStripsWrap) {
    Object& left = Scene::Root().AddChild("Left", {-7.5f, 0.f});
    left.Add<NewMoveBackGroundLeft>().speedy = 1.f;
    Object& canvas = Scene::Root().AddChild("Canvas", {-950.f, -1450.f});
    canvas.Add<Done_BackGround_Moveleft>().speedy = canvas.Add<Done_BGScroller>().speedy = 10.f;
    Engine::Run(1.f);
    EXPECT_NEAR(left.Position().x, 7.5f, 0.05f);
    EXPECT_NEAR(canvas.LocalPosition().x, 1350.f, 2.f);
    EXPECT_NEAR(canvas.LocalPosition().y, 2290.f, 2.f);
}

}  // namespace
}  // namespace hf
