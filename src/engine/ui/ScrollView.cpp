/*
 * Moves a content object within a view, by finger, wheel or coasting. Drags move the content at
 * once and also feed a velocity, which the late update spends through `Coast` when no finger holds
 * the view. The plain view moves through `Shift`, which keeps to the content's edges; the pager
 * replaces `Coast` with a glide to its current page.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/scene/Object.h"

namespace hf {
namespace {

constexpr float kWheelNotch = 110.f;  // Canvas units.
constexpr float kSpeedKeptEachFrame = 0.94f;
constexpr float kGlideEachFrame = 0.22f;  // The share of the way to a page.
constexpr float kFlickSpeed = 250.f;      // Canvas units a second that turn a page.

}  // namespace

Vec2 ScrollView::Limits() const {
    const Rect view = object.LocalRect();
    const Rect local = content->LocalRect();
    const Vec2 low = view.min - object.World().InversePoint(content->World().Point(local.min));
    const Vec2 high = view.max - object.World().InversePoint(content->World().Point(local.max));
    // Content that is smaller than the view rests at the top or the left.
    return horizontal ? Vec2{low.x, std::min(low.x, high.x)} : Vec2{high.y, std::max(low.y, high.y)};
}

void ScrollView::Shift(float distance) {
    // While a pop-up springs open from nothing, there is nothing to measure.
    if (!content || object.WorldScale().x == 0.f) return;
    const Vec2 limits = Limits();
    // The two limits come in either order, depending on the axis. If the content was put outside
    // its edges, zero lies outside the range, so even a shift of 0 brings it back.
    const float allowed = std::clamp(distance, std::min(limits.x, limits.y), std::max(limits.x, limits.y));
    if (std::abs(allowed) < 0.01f) return;
    Vec2 position = content->LocalPosition();
    position[Axis()] += allowed;
    content->SetLocalPosition(position);
}

float ScrollView::Progress() const {
    const Vec2 limits = Limits();
    // With limits of -150 and 450 this is -150 / -600 = 0.25. Equal limits leave nothing to scroll
    // and would divide by zero.
    return limits.x == limits.y ? 0.f : Clamp01(limits.x / (limits.x - limits.y));
}

void ScrollView::SetProgress(float progress) {
    velocity = 0.f;
    Shift(Lerp(Limits().x, Limits().y, progress));
}

float ScrollView::DistanceToMiddle(const Object& target) const {
    return (object.LocalRect().Centre() - object.World().InversePoint(target.WorldRect().Centre()))[Axis()];
}

void ScrollView::Reveal(const Object& target) {
    velocity = 0.f;
    Shift(DistanceToMiddle(target));
}

void ScrollView::OnPress(Vec2) {
    held = true;
    velocity = 0.f;
}

void ScrollView::OnRelease(bool) { held = false; }

bool ScrollView::WantsDrag(Vec2 direction) const {
    return std::abs(direction[Axis()]) >= std::abs(direction[1 - Axis()]);
}

void ScrollView::OnDrag(Vec2 point, Vec2 delta) {
    // Both points are converted before subtracting, so the distance is in the view's own units
    // whatever its scale.
    const float distance = (object.World().InversePoint(point) - object.World().InversePoint(point - delta))[Axis()];
    Shift(distance);
    // Together with the decay in `OnLateUpdate`, one steady drag a frame settles near the finger's
    // speed: 0.5 / 0.35 of it here, about 0.93 after the decay.
    velocity += 0.5f * distance / Time::kStep;
}

bool ScrollView::OnWheel(float notches) {
    // Coasting covers this distance in all.
    velocity += (horizontal ? notches : -notches) * kWheelNotch * (1.f - kSpeedKeptEachFrame) / Time::kStep;
    return true;
}

void ScrollView::OnDisable() {
    held = false;
    velocity = 0.f;
}

void ScrollView::OnLateUpdate() {
    if (held) {
        velocity *= 0.65f;  // With the drags, an average over the last few frames.
    } else {
        Coast();
    }
}

void ScrollView::Coast() {
    // Runs at zero velocity too, which is what returns misplaced content to its edges.
    Shift(velocity * Time::kStep);
    velocity *= kSpeedKeptEachFrame;
}

std::vector<Object*> Pager::Pages() const {
    std::vector<Object*> pages = content->Children();
    std::erase_if(pages, [](const Object* child) { return !child->IsActive(); });
    return pages;
}

int Pager::PageCount() const { return int(Pages().size()); }

void Pager::GoTo(int index, bool glide) {
    // A pending jump survives a later call that asks for a glide, until `Coast` uses it.
    jump = jump || !glide;
    // The lower bound is applied last, so without pages the index is 0 and not -1.
    index = std::max(0, std::min(index, PageCount() - 1));
    if (std::exchange(page, index) != index) pageChanged.Emit(page);
}

void Pager::OnRelease(bool isTap) {
    ScrollView::OnRelease(isTap);
    const std::vector<Object*> pages = Pages();
    const auto away = [this](const Object* candidate) { return std::abs(DistanceToMiddle(*candidate)); };
    int nearest = int(std::ranges::min_element(pages, {}, away) - pages.begin());
    // A flick counts only if the drag has not already reached another page. Moving content left,
    // or up in a vertical pager, goes to the next one; `GoTo` stops it at the ends.
    if (nearest == page && std::abs(velocity) > kFlickSpeed) nearest += (velocity < 0.f) == horizontal ? 1 : -1;
    GoTo(nearest);
}

bool Pager::OnWheel(float notches) {
    GoTo(page + (notches < 0.f ? 1 : -1));
    return true;
}

void Pager::Coast() {
    const std::vector<Object*> pages = Pages();
    // Pages may have been hidden since the last `GoTo`. Returning here leaves `jump` set, so a
    // pop-up still growing from nothing shows its page without a glide.
    if (page >= std::ssize(pages) || object.WorldScale().x == 0.f) return;
    // Not held to the content's edges: the first and the last page reach the middle too.
    Vec2 position = content->LocalPosition();
    const float distance = DistanceToMiddle(*pages[std::size_t(page)]);
    // A glide leaves 78% of the way each frame, 100 to 78 to about 61, and the last half unit is
    // taken in one step.
    position[Axis()] += std::exchange(jump, false) || std::abs(distance) < 0.5f ? distance : distance * kGlideEachFrame;
    content->SetLocalPosition(position);
}

}  // namespace hf
