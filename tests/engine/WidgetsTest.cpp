/*
 * Checks scrolling, paging and tapping by sending finger input to a masked list of buttons.
 * AddList builds the list for the view type under test and lets it settle, then Swipe presses,
 * moves and releases one finger. A swipe that ends where it began is a tap. The results are read
 * from the view's progress or page and from the sum in Till.
 */
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineTest.h"

namespace hf {
namespace {

// Each button adds its own number, so the total tells which row was pressed.
struct Till : Component {
    int total = 0;
    void Add(int amount) { total += amount; }
};

// A view of 400 x 400 over a line of five buttons of 400 x 200.
class Widgets : public EngineTest {
protected:
    template <class View>
    View& AddList(int columns) {
        Object& canvas = Scene::Root().AddChild("Canvas");
        canvas.Add<Canvas>(Canvas::Mode::Screen, 0);
        till = canvas.Add<Till>();
        Object& frame = canvas.AddChild("View").SetSize({400, 400});
        frame.Add<Mask>();
        auto& view = frame.Add<View>();
        view.content = frame.AddChild("Content").SetAnchor(Anchor::kTop).SetPivot(Anchor::kTop);
        auto& layout = view.content->template Add<Layout>(columns);
        layout.fitWidth = layout.fitHeight = true;
        for (int i = 1; i <= 5; ++i) {
            buttons.emplace_back(
                view.content->AddChild("Row").SetSize({400, 200}).template Add<Button>().Bind(OP(*till, Add, i)));
        }
        Engine::Run(1.f);
        return view;
    }

    // In pixels from the middle of the screen; a canvas unit is three quarters of one.
    static void Swipe(Vec2 from, Vec2 to) {
        Input::Press(0, Screen::size / 2.f + from);
        Input::Move(0, Screen::size / 2.f + to);
        Engine::Run(0.5f);
        Input::Release(0);
        // Gives the view time to come to rest before a test reads it.
        Engine::Run(1.f);
    }

    Ref<Till> till;
    std::vector<Ref<Button>> buttons;
};

TEST_F(Widgets, ADragScrollsInsteadOfPressingAndTheMaskHidesRowsFromFingers) {
    const auto& view = AddList<ScrollView>(Layout::kColumn);
    EXPECT_EQ(buttons[2]->handlers[0].name, "Till.Add:3");
    EXPECT_FALSE(buttons[2]->ReachablePixel());

    // The 150 pixels are 200 canvas units, and the content of 1000 overhangs the view by 600,
    // hence a third.
    Swipe({0, -75}, {0, 75});
    EXPECT_EQ(till->total, 0);
    EXPECT_NEAR(view.Progress(), 1.f / 3.f, 0.01f);
    // Scrolled by one row, the view shows rows 2 and 3, and this taps the lower.
    Swipe({0, -75}, {0, -75});
    EXPECT_EQ(till->total, 3);

    Swipe({0, 0}, {0, 2000});
    EXPECT_NEAR(view.Progress(), 1.f, 0.001f);
}

TEST_F(Widgets, HiddenRowsLeaveNoGapAndALockedGroupTakesNoTap) {
    const auto& view = AddList<ScrollView>(Layout::kColumn);
    buttons[0]->object.SetActive(false);
    Engine::Step();
    // With row 1 gone, row 2 has moved up to the top, where this taps.
    Swipe({0, 75}, {0, 75});
    EXPECT_EQ(till->total, 2);

    view.object.Add<Group>().interactable = false;
    Swipe({0, 75}, {0, 75});
    EXPECT_EQ(till->total, 2);
}

TEST_F(Widgets, APagerComesToRestOnTheNearestPage) {
    const auto& pager = AddList<Pager>(Layout::kRow);
    // About 267 units of a 400 wide page, past the half, so page 1 is the nearest.
    Swipe({100, 75}, {-100, 75});
    EXPECT_EQ(pager.Page(), 1);
    EXPECT_NEAR(buttons[1]->object.Position().x, 0.f, 1e-3f);
}

}  // namespace
}  // namespace hf
