/*
 * Adds the `arrive` command, which looks at the home screen again and again until the menu's
 * button can be reached. Each round closes the daily gift if it is open, then tests for success,
 * then taps at most one way out, and fails after 30 seconds by the game's clock.
 */
#include <algorithm>

#include "../Command.h"
#include "../Session.h"
#include "../Widgets.h"
#include "core/screens/ManagerUIHome.h"
#include "engine/ui/Button.h"
#include "meta/calendar/FormDailyGift.h"

namespace hf::playtest {
namespace {

const ReachableButton* Find(const std::vector<ReachableButton>& buttons, const std::string& operation) {
    const auto found = std::ranges::find_if(buttons, [&](const ReachableButton& each) {
        return std::ranges::count(each.button->handlers, operation, &Handler::name) > 0;
    });
    // Points into the caller's vector, so it is good only while that lives.
    return found == buttons.end() ? nullptr : &*found;
}

// Gets past whatever greets a player at home, and leaves the calendar's gift unclaimed.
const Command arrive("arrive", [](Session& session, const Words&) {
    for (const float begin = session.Seconds(); session.Seconds() - begin < 30.f; session.Wait(0.7f)) {
        const auto home = ManagerUIHome::current;
        if (home && home->formDailyGift->isOpened) home->formDailyGift->Close();

        // Listed afresh each round, since buttons move or vanish while the game steps.
        const auto buttons = ReachableButtons();
        if (Find(buttons, "FormMenuHome.AutoSelect")) return Answer{};
        for (const char* wayOut : {"HouseAdScreen.Skip", "FormSaleFighter.Close", "FormEarnGiftEachDay.Close"}) {
            const ReachableButton* button = Find(buttons, wayOut);
            if (!button) continue;
            session.Tap(button->pixel);
            // One tap a round; the wait then shows its effect before the next choice.
            break;
        }
    }
    throw std::runtime_error("the home menu did not come free");
});

}  // namespace
}  // namespace hf::playtest
