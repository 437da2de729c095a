#include "engine/ui/Button.h"

#include "engine/base/Screen.h"
#include "engine/scene/Object.h"

namespace hf {
namespace {

constexpr float kSunkScale = 0.93f;

}  // namespace

Button& Button::Bind(Handler handler) {
    handlers.push_back(std::move(handler));
    return *this;
}

void Button::Click() {
    // A handler may bind the button anew.
    for (const Handler& handler : std::vector(handlers)) handler.action();
}

std::optional<Vec2> Button::ReachablePixel() const {
    if (!interactable || !Responds()) return std::nullopt;
    const Rect area = object.WorldRect();
    const Rect screen{{}, Screen::size};
    // The centre first; then around it, since a backdrop or a half-scrolled row shows only in part.
    for (const float y : {0.5f, 0.25f, 0.75f, 0.04f, 0.96f}) {
        for (const float x : {0.5f, 0.25f, 0.75f}) {
            const Vec2 pixel = Screen::ToPixel(area.min + area.Size() * Vec2{x, y});
            if (screen.Contains(pixel) && Pointer::At(pixel) == this) return pixel;
        }
    }
    return std::nullopt;
}

void Button::OnPress(Vec2) {
    if (interactable && face) face->SetScale(kSunkScale);
}

void Button::OnRelease(bool isTap) {
    if (face) face->SetScale(1.f);
    if (isTap && interactable) Click();
}

void Button::OnDisable() {
    if (face) face->SetScale(1.f);
}

}  // namespace hf
