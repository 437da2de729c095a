/*
 * Walks the object tree below a canvas, either to find the last opaque image over the whole screen
 * or to draw. A caller takes the result of `Cover`, hands it to `SkipTo`, and the next `Draw` uses
 * it up. Both walks share one test of what belongs to the canvas, so they agree on where a nested
 * canvas takes over. Enabling and disabling keep the list of live canvases and the count of live
 * opaque markers that the rest reads.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/base/Errors.h"
#include "engine/base/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace hf {
namespace {

constexpr float kDisabledOpacity = 0.5f;

std::vector<Canvas*> liveCanvases;
int liveOpaques = 0;

// Whether `object` is drawn by `canvas`, and the opacity that it is drawn with.
bool DrawnBy(const Object& object, const Canvas& canvas) {
    // Another canvas on the way down ends the walk, since it draws its own subtree; without this
    // its objects would be drawn twice.
    return object.IsActiveInHierarchy() && (&object == &canvas.object || !object.Find<Canvas>());
}

float Opacity(const Object& object, float opacity) {
    if (const auto* group = object.Find<Group>()) opacity *= group->alpha;
    if (const auto* button = object.Find<Button>(); button && !button->interactable) opacity *= kDisabledOpacity;
    return opacity;
}

// The rectangle of the screen canvas that `canvas` lies on, or is.
std::optional<Rect> ScreenRect(const Canvas& canvas) {
    for (const Object* at = &canvas.object; at; at = at->Parent()) {
        const auto* found = at->Find<Canvas>();
        if (!found) continue;
        if (found->GetMode() == Canvas::Mode::Screen) return at->WorldRect();
        // A nested canvas falls through to its parents, but below a world canvas there is no
        // screen rectangle to cover.
        if (found->GetMode() == Canvas::Mode::World) break;
    }
    return std::nullopt;
}

bool CoversScreen(const Object& object, const Rect& screen) {
    if (const auto* opaque = object.Find<Opaque>(); !opaque || !opaque->IsLive()) return false;
    const auto* image = object.Find<Image>();
    if (!image || !image->IsLive() || image->color.a < 1.f || image->blend != Blend::Normal) return false;
    const Transform& world = object.World();
    // A turned image can leave corners of the screen bare although its bounds reach past them.
    if (world.x.y != 0.f || world.y.x != 0.f) return false;
    constexpr float kSlack = 0.01f;
    const Rect rect = object.WorldRect();
    return rect.min.x <= screen.min.x + kSlack && rect.min.y <= screen.min.y + kSlack &&
           rect.max.x >= screen.max.x - kSlack && rect.max.y >= screen.max.y - kSlack;
}

// The last cover below `object` in drawing order, under full opacity and no mask.
const Object* FindCover(const Object& object, const Canvas& canvas, const Rect& screen) {
    // Each object is tested from full opacity, and a faded one drops its whole subtree, so a cover
    // has no faded ancestor within the canvas.
    if (!DrawnBy(object, canvas) || Opacity(object, 1.f) < 1.f) return nullptr;
    const Object* cover = CoversScreen(object, screen) ? &object : nullptr;
    // The mask may cut its children to less than the screen. Its own object is drawn before the
    // clip, so it still counts.
    if (object.Find<Mask>()) return cover;
    for (const Object* child : object.ChildrenInPlace()) {
        // Later children are drawn over earlier ones and over their parent, so the last find wins.
        if (const Object* found = FindCover(*child, canvas, screen)) cover = found;
    }
    return cover;
}

// While `skipTo` is set, nothing is drawn until its object is reached; what comes before it only keeps its pictures.
void DrawTree(const Object& object, const Canvas& canvas, Painter& painter, const Object*& skipTo) {
    if (!DrawnBy(object, canvas)) return;
    // Cleared through the reference, so the whole recursion sees it and everything from here on is
    // drawn.
    if (&object == skipTo) skipTo = nullptr;

    const float opacity = painter.opacity;
    painter.opacity = Opacity(object, opacity);
    if (painter.opacity > 0.f) {
        const bool onlyKeep = std::exchange(painter.onlyKeep, painter.onlyKeep || skipTo);
        for (const auto& component : object.Components()) {
            auto* drawable = dynamic_cast<Drawable*>(component.get());
            // The canvas is itself a drawable of its root object; drawing it here would recurse
            // without end.
            if (!drawable || drawable == &canvas || !drawable->IsLive()) continue;
            Errors::Guard(drawable, [&] { drawable->Draw(painter); });
        }
        // Restored before the children, because the cover may be among them and each object
        // decides anew from `skipTo`.
        painter.onlyKeep = onlyKeep;
        const bool masks = object.Find<Mask>() != nullptr;
        if (masks) painter.PushClip(object.WorldRect());
        for (const Object* child : object.ChildrenInPlace()) DrawTree(*child, canvas, painter, skipTo);
        if (masks) painter.PopClip();
    }
    painter.opacity = opacity;
}

}  // namespace

Canvas::Canvas(Mode mode, int drawOrder) : mode(mode) {
    order = drawOrder;
    object.SetPictureUnit(1.f);
    // At 128 canvas units to a world unit, a scale of 1 becomes 1/128.
    if (mode == Mode::World) object.SetScale(object.Scale() / Screen::kCanvasUnitsPerWorldUnit);
    FitScreen();
}

std::vector<Canvas*> Canvas::Live() {
    std::vector<Canvas*> sorted = liveCanvases;
    // Stable, so canvases of equal order stay in the order in which they were enabled.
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
    // The exponent blends between the two fits. For a canvas size of 720 by 1600 and a reference
    // height of 1280, 0 keeps 720 by 1600 and 1 gives 576 by 1280. The scale below then makes
    // either one fill the same world height.
    const Vec2 size = Screen::CanvasSize() *
                      std::pow(kHeight * Screen::kCanvasUnitsPerWorldUnit / Screen::CanvasSize().y, matchHeight);
    object.SetSize(size).SetScale(kHeight / size.y);
}

const Object* Canvas::Cover() const {
    if (mode == Mode::World || !Opaque::AnyLive()) return nullptr;
    const std::optional<Rect> screen = ScreenRect(*this);
    return screen ? FindCover(object, *this, *screen) : nullptr;
}

void Canvas::Draw(Painter& painter) {
    // Taken out before drawing, so a cover that is gone by the next frame is not kept.
    const Object* from = std::exchange(skipTo, nullptr);
    painter.FollowCamera(mode == Mode::World);
    DrawTree(object, *this, painter, from);
    painter.FollowCamera(true);
}

// Enabling and disabling alternate, and a component is disabled before it goes, as the live canvases rely on too.
void Opaque::OnEnable() { ++liveOpaques; }

void Opaque::OnDisable() { --liveOpaques; }

bool Opaque::AnyLive() { return liveOpaques > 0; }

}  // namespace hf
