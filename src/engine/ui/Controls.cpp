/*
 * Keeps the state of the input widgets in step with the objects that show it. The setters refresh
 * what is shown and emit only when the value differs, so enabling a widget can run its setter or
 * refresh without a signal. Text fields share one focus reference, so at most one of them takes
 * the keys.
 */
#include "engine/ui/Controls.h"

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hf {
namespace {

Ref<TextField> focusedField;

// Removes the last UTF-8 character, however many bytes it has.
void DropLastCharacter(std::string& text) {
    while (!text.empty() && (text.back() & 0xc0) == 0x80) text.pop_back();
    // What remains at the end is a lead byte or a single-byte character: a two-byte one loses one
    // byte above and one here.
    if (!text.empty()) text.pop_back();
}

}  // namespace

void Toggle::SetOn(bool value) {
    if (mark) mark->SetActive(value);
    if (std::exchange(on, value) != value) changed.Emit(on);
}

void Toggle::OnEnable() { SetOn(on); }

void Toggle::OnRelease(bool isTap) {
    // The state flips first, so the handlers run by the base class see the new one.
    if (isTap && interactable) SetOn(!on);
    Button::OnRelease(isTap);
}

void Slider::SetValue(float newValue) {
    const float before = std::exchange(value, Clamp01(newValue));
    Show();
    if (value != before) changed.Emit(value);
}

void Slider::Show() {
    if (fill) fill->fillAmount = value;
    if (knob) knob->SetAnchor({value, 0.5f});
}

void Slider::OnEnable() { Show(); }

void Slider::OnPress(Vec2 point) {
    // On an object 200 wide whose left edge is at -100, a touch at local 50 gives 150 / 200 =
    // 0.75.
    SetValue((object.World().InversePoint(point).x - object.LocalRect().min.x) / object.Size().x);
}

void Dropdown::SetValue(int index) {
    if (index < 0 || index >= std::ssize(options)) return;
    if (caption) caption->text = options[std::size_t(index)];
    if (std::exchange(value, index) != index) changed.Emit(value);
}

void Dropdown::ToggleList() { list->SetActive(!list->IsActive()); }

void Dropdown::Choose(int index) {
    list->SetActive(false);
    SetValue(index);
}

// Closes the list and fills the caption; the value stays the same, so nothing is emitted.
void Dropdown::OnEnable() { Choose(value); }

TextField* TextField::Focused() { return focusedField.Get(); }

void TextField::Enter(std::string newText) {
    while (newText.size() > longest) DropLastCharacter(newText);
    if (std::exchange(text, newText) != newText) changed.Emit(text);
}

void TextField::OnRelease(bool isTap) {
    if (isTap && interactable) focusedField = this;
    Button::OnRelease(isTap);
}

void TextField::OnUpdate() {
    if (Focused() == this) {
        std::string typed = text + Input::TypedText();
        for (const Key key : Input::Keys()) {
            // Typed characters are already appended, so a backspace in the same frame removes the
            // newest of them.
            if (key == Key::Backspace) DropLastCharacter(typed);
            if (key == Key::Enter) focusedField = nullptr;
        }
        for (const Touch& touch : Input::Touches()) {
            if (touch.phase == TouchPhase::Began && Pointer::At(touch.position) != this) focusedField = nullptr;
        }
        // Runs even if the focus was just lost, so the last frame's typing is kept.
        Enter(std::move(typed));
    }
    if (label) label->text = Focused() == this ? text + "|" : text;
    if (placeholder) placeholder->SetActive(text.empty() && Focused() != this);
}

void TextField::OnDisable() {
    if (Focused() == this) focusedField = nullptr;
    Button::OnDisable();
}

}  // namespace hf
