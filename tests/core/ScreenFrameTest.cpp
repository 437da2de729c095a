/*
 * Drives popups through opening, pressing and closing by advancing the engine a fixed span at a
 * time, and checks what shows at each point. The fixture builds a till popup together with an
 * object that it hides while shown, opens it and lets half a second pass, so a test begins with
 * the popup up. Two further tests use the plain game fixture instead: one lays a form over a
 * finished game, the other runs stored levels through the choice to show an ad.
 */
#include "core/util/ActionHelper.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "scenes/kit/Kit.h"
#include "services/remote/RemoteSetting.h"
#include "session/Done_GameController.h"
#include "session/results/FormDefeat.h"
#include "session/results/FormWinCampaign.h"
#include "support/GameTest.h"

namespace hf {

class TillScreen : public FormBase {
public:
    int payments = 0;

    void Pay() {
        // Counts the presses that got through, so a press swallowed during the fade can be told
        // from one that paid.
        ++payments;
        Close();
    }
};

namespace {

class ScreenFrameTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        behind = Scene::Root().AddChild("Behind");
        Scene::Root().BuildChild("Canvas", [this](Object& canvas) {
            canvas.Add<Canvas>(Canvas::Mode::Screen, kDeveloperOrder);
            Stage stage{TypeScene::HomeScene, Scene::Root(), canvas};
            auto [form, body, title, close] = AddPopup<TillScreen>(stage, {}, {600.f, 600.f});
            AddButton(body, Hue::Green, {}, OP(form, Pay));
            // The null entry makes the popup cope with an empty slot in its list, both when it
            // shows and when it closes.
            form.ListObjectHideOnShow = {nullptr, behind};
            till = form;
        });
        till->Open();
        Engine::Run(0.5f);
    }

    Ref<TillScreen> till;
    Ref<Object> behind;
};

// The object behind returns at once, but the popup itself closes between 0.5 and 0.65 seconds of
// game time later. The two frozen seconds count for nothing, and the Open in between does not
// cancel the close.
TEST_F(ScreenFrameTest, ADelayedCloseRunsOnGameTimeAndIsNotCalledOffByOpen) {
    EXPECT_FALSE(behind->IsActive());
    till->Close();
    EXPECT_TRUE(behind->IsActive());

    Time::scale = 0.f;
    Engine::Run(2.f);
    Time::scale = 1.f;
    Engine::Run(0.5f);
    EXPECT_TRUE(till->isOpened);
    // The fade is over while the popup still counts as open, so a clear frame does not mean
    // closed.
    EXPECT_EQ(till->imgFrameBlack->color.a, 0.f);

    till->Open();
    Engine::Run(0.15f);
    EXPECT_FALSE(till->isOpened);
    EXPECT_FALSE(till->IsShown());
}

TEST_F(ScreenFrameTest, AFadingScreenCannotPayTwiceAndRespondsWhenNextShown) {
    ASSERT_TRUE(Press("TillScreen.Pay"));
    EXPECT_FALSE(Press("TillScreen.Pay"));

    // Even if the fade is cut short.
    till->object.SetActive(false);
    // Switching the object off and on in mid-fade must make the button respond again, without a
    // call to Open.
    till->object.SetActive(true);
    Engine::Run(0.5f);
    EXPECT_TRUE(Press("TillScreen.Pay"));
    EXPECT_EQ(till->payments, 2);
}

TEST_F(ScreenFrameTest, CloseIsAtOnceWithoutADelayAndNothingUnderAHiddenParent) {
    till->isDelayClose = false;
    till->object.Parent()->SetActive(false);
    till->Close();
    // Under an inactive parent Close changes nothing, so the object behind stays hidden too.
    EXPECT_TRUE(till->isOpened);
    EXPECT_FALSE(behind->IsActive());

    till->object.Parent()->SetActive(true);
    till->Close();
    EXPECT_FALSE(till->IsShown());
    EXPECT_TRUE(behind->IsActive());
}

TEST_F(GameTest, ACoveringScreenBringsBackTheResultThatItCovered) {
    struct Case {
        int playType;
        StateWinLose outcome;
        bool victory, defeat;
    };
    for (const Case& c : {Case{PlayType::kCampaign, StateWinLose::Win, true, false},
                          Case{PlayType::kCampaign, StateWinLose::Lose, false, true},
                          Case{PlayType::kCampaign, StateWinLose::None, false, false},
                          Case{PlayType::kEndless, StateWinLose::Lose, true, false},
                          Case{PlayType::kDaily, StateWinLose::Win, false, false}}) {
        ClassPlayerPreft::typePlay.Set(c.playType);
        EnterGameplay();
        // The outcome has to be in place before the covering form reports, because it decides,
        // with the play type, which result returns. A lost endless game brings up formWinCampaign,
        // and a won daily game brings up neither form.
        Done_GameController::Current->stateWinLose = c.outcome;
        Scene::Root().AddChild("Offer").Add<FormBase>().SetStateWinLose(true);
        EXPECT_EQ(ManagerUIIngame::current->formWinCampaign->isOpened, c.victory) << c.playType;
        EXPECT_EQ(ManagerUIIngame::current->formDefeat->isOpened, c.defeat) << c.playType;
    }
}

TEST_F(GameTest, InterstitialsStartAtALevelAndThenKeepAStep) {
    auto& remote = Scene::Root().AddChild("Remote").Add<RemoteSetting>();
    remote.LevelFirstShowAds = 3;
    struct Case {
        int playType, cleared, levelIndex, step;
        bool shows;
    };
    // With a first level of 3 and a step of 2, cleared counts of 3 and 7 show an ad and 4 does
    // not, as only 4 lies an odd distance from 3. With one level cleared, index 2 is enough and
    // index 1 is not. A step of 0 shows none here, yet play type 6 shows one with the other values
    // at 0.
    for (const Case& c :
         {Case{0, 1, 2, 2, true}, Case{0, 1, 1, 2, false}, Case{0, 3, 0, 2, true}, Case{0, 4, 2, 2, false},
          Case{0, 7, 0, 2, true}, Case{0, 3, 2, 0, false}, Case{6, 0, 0, 0, true}}) {
        ClassPlayerPreft::typePlay.Set(c.playType);
        ClassPlayerPreft::LevelName.Set(c.cleared);
        ClassPlayerPreft::mandangchon.Set(c.levelIndex);
        remote.LevelNextShowAds = c.step;
        EXPECT_EQ(ActionHelper::CheckShowInterAds(), c.shows) << c.cleared << " " << c.levelIndex << " " << c.step;
    }
}

}  // namespace
}  // namespace hf
