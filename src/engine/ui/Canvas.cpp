#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/base/Errors.h"
#include "engine/base/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

namespace hf {
namespace {

constexpr float kDisabledOpacity = 0.5f;

std::vector<Canvas*> liveCanvases;

void DrawTree(const Object& object, const Canvas& canvas, Painter& painter) {
    if (!object.IsActiveInHierarchy() || (&object != &canvas.object && object.Find<Canvas>())) return;

    const float opacity = painter.opacity;
    if (const auto* group = object.Find<Group>()) painter.opacity *= group->alpha;
    if (const auto* button = object.Find<Button>(); button && !button->interactable)
        painter.opacity *= kDisabledOpacity;
    if (painter.opacity > 0.f) {
        for (const auto& component : object.Components()) {
            auto* drawable = dynamic_cast<Drawable*>(component.get());
            if (!drawable || drawable == &canvas || !drawable->IsLive()) continue;
            Errors::Guard(drawable, [&] { drawable->Draw(painter); });
        }
        const bool masks = object.Find<Mask>() != nullptr;
        if (masks) painter.PushClip(object.WorldRect());
        for (const Object* child : object.ChildrenInPlace()) DrawTree(*child, canvas, painter);
        if (masks) painter.PopClip();
    }
    painter.opacity = opacity;
}

}  // namespace

Canvas::Canvas(Mode mode, int drawOrder) : mode(mode) {
    order = drawOrder;
    object.SetPictureUnit(1.f);
    if (mode == Mode::World) object.SetScale(object.Scale() / Screen::kCanvasUnitsPerWorldUnit);
    FitScreen();
}

std::vector<Canvas*> Canvas::Live() {
    std::vector<Canvas*> sorted = liveCanvases;
    std::ranges::stable_sort(sorted, {}, &Canvas::order);
    return sorted;
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    liveCanvases.push_back(this);
    FitScreen();
}

void Canvas::OnDisable() {
    std::erase(liveCanvases, this);
    Drawable::OnDisable();
}

void Canvas::OnUpdate() { FitScreen(); }

void Canvas::FitScreen() {
    if (mode != Mode::Screen) return;
    constexpr float kHeight = 2.f * Screen::kHalfHeight;
    const Vec2 size = Screen::CanvasSize() *
                      std::pow(kHeight * Screen::kCanvasUnitsPerWorldUnit / Screen::CanvasSize().y, matchHeight);
    object.SetSize(size).SetScale(kHeight / size.y);
}

void Canvas::Draw(Painter& painter) {
    painter.FollowCamera(mode == Mode::World);
    DrawTree(object, *this, painter);
    painter.FollowCamera(true);
}

}  // namespace hf
