#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"

namespace hf {

class Image;
class Text;

// A button that switches between on and off before it runs its handlers.
class Toggle : public Button {
public:
    // Shown while on.
    Ref<Object> mark;
    Signal<bool> changed;

    bool IsOn() const { return on; }
    // A change emits `changed`.
    void SetOn(bool value);

    void OnEnable() override;
    void OnRelease(bool isTap) override;

private:
    bool on = false;
};

// A value from 0 to 1, set by touching or dragging along the object's width.
class Slider : public Touchable {
public:
    Ref<Image> fill;
    // A child, which is anchored at the value.
    Ref<Object> knob;
    Signal<float> changed;

    float Value() const { return value; }
    // A change emits `changed`.
    void SetValue(float newValue);

    void OnEnable() override;
    void OnPress(Vec2 point) override;
    bool WantsDrag(Vec2) const override { return true; }
    void OnDrag(Vec2 point, Vec2) override { OnPress(point); }

private:
    void Show();
    float value = 0.f;
};

// One choice of several. The assembly binds a button to `ToggleList`, and one in the list to each `Choose`.
class Dropdown : public Component {
public:
    std::vector<std::string> options;
    Ref<Text> caption;
    Ref<Object> list;
    Signal<int> changed;

    int Value() const { return value; }
    // A change emits `changed`.
    void SetValue(int index);
    void ToggleList();
    void Choose(int index);

    void OnEnable() override;

private:
    int value = 0;
};

// One line of text entry. A tap gives it the focus.
class TextField : public Button {
public:
    std::string text;
    std::size_t longest = 64;  // Bytes.
    Ref<Text> label;
    // Shown while the text is empty.
    Ref<Object> placeholder;
    Signal<const std::string&> changed;

    // The field that takes the keys, or null.
    static TextField* Focused();
    // Replaces the text as typing would, emitting `changed`.
    void Enter(std::string newText);

    void OnRelease(bool isTap) override;
    void OnUpdate() override;
    void OnDisable() override;
};

}  // namespace hf
