/*
 * Keeps a form and its numbers in step, then copies them into a `NotificationSetup` and fires it.
 * Typing changes a bound number at once, and `OnUpdate` writes the numbers back into the fields
 * that have no focus. `Start` reads the result, and a colour it cannot parse stops it before the
 * setup is touched.
 */
#include "devtools/Test.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "core/util/Numbers.h"
#include "engine/base/Quit.h"
#include "engine/input/Input.h"
#include "engine/ui/Controls.h"

namespace hf {
namespace {

// The three hexadecimal pairs after the first character.
std::optional<Color> ParseIconColour(const std::string& text) {
    // The first character is dropped unread, and so is whatever follows the seventh: "#A1B2C3FF"
    // gives the colour A1B2C3.
    return text.size() < 7 ? std::nullopt : Color::Parse("#" + text.substr(1, 6));
}

}  // namespace

void Test::BindNumber(TextField& field, int& value, int lowest, int highest) {
    numbers.push_back({field, &value});
    // The handler keeps a reference to `value`, which must live as long as the connection. With
    // limits 0 and 59, typing 75 stores 59, and the field shows 59 once it loses focus.
    field.changed.Connect(this, [&value, lowest, highest](const std::string& text) {
        if (const auto typed = ParseInt(text)) value = std::clamp(*typed, lowest, highest);
    });
}

void Test::OnUpdate() {
    if (std::ranges::count(Input::Keys(), Key::Escape) > 0) quitRequested = true;

    // The field that is being typed into keeps its half-written number.
    for (const Number& number : numbers) {
        if (&*number.field != TextField::Focused()) number.field->text = std::to_string(*number.value);
    }
    color->object.SetActive(isColor->IsOn());
    if (!isColor->IsOn()) color->text = "#888888";
    std::ranges::transform(color->text, color->text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    delayRows->SetActive(delay.Count > 1);
    scheduleRows->SetActive(scheduled->IsOn());
}

void Test::Start() const {
    auto& setup = notification->Get<NotificationSetup>();
    if (isColor->IsOn()) {
        const auto parsed = ParseIconColour(color->text);
        if (!parsed) return spdlog::warn("notification test: \"{}\" is no colour", color->text);
        // The form gives only red, green and blue, so the setup keeps its own alpha.
        setup.IconColor = parsed->WithAlpha(setup.IconColor.a);
        spdlog::info("notification test: colour {} is ({}, {}, {})", color->text, parsed->r, parsed->g, parsed->b);
    }
    setup.Title = title->text;
    setup.Content = content->text;
    setup.ColorEnabled = isColor->IsOn();
    setup.notificationID = notificationID;
    setup.delay = delay;
    setup.ScheduleEnabled = scheduled->IsOn();
    if (setup.ScheduleEnabled) setup.StartSchedule = start;

    // Each time it is enabled, it schedules one series.
    notification->SetActive(true);
    // Switched off again at once, so that the next press can enable it anew.
    notification->SetActive(false);
}

}  // namespace hf
