#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/Touchable.h"

namespace hf {

// Lets a child that is larger than this object be dragged and wheeled along one axis. Add a `Mask` beside it. The
// offset is the content's local position, which others may set; it is brought back within the content's edges.
class ScrollView : public Touchable {
public:
    Ref<Object> content;
    bool horizontal = false;

    // How far it is scrolled, from 0 at the top or left to 1.
    float Progress() const;
    void SetProgress(float progress);
    // Scrolls an object of the content as near to the middle as it can go.
    void Reveal(const Object& target);

    void OnPress(Vec2 point) override;
    void OnRelease(bool isTap) override;
    bool WantsDrag(Vec2 direction) const override;
    void OnDrag(Vec2 point, Vec2 delta) override;
    bool OnWheel(float notches) override;
    void OnDisable() override;
    void OnLateUpdate() override;

protected:
    int Axis() const { return horizontal ? 0 : 1; }
    // How far the content must move to bring `target` to the middle.
    float DistanceToMiddle(const Object& target) const;
    void Shift(float distance);
    // Moves the content on a frame without a finger on it.
    virtual void Coast();

    bool held = false;
    float velocity = 0.f;  // Canvas units a second.

private:
    // The shifts at which the content's two edges meet the view's: (at the start, at the end).
    Vec2 Limits() const;
};

// A scroll view that comes to rest with one of its content's active children, a page, in the middle.
class Pager : public ScrollView {
public:
    Pager() { horizontal = true; }

    Signal<int> pageChanged;

    int Page() const { return page; }
    int PageCount() const;
    // A change emits `pageChanged`.
    void GoTo(int index, bool glide = true);

    void OnRelease(bool isTap) override;
    bool OnWheel(float notches) override;

private:
    void Coast() override;
    std::vector<Object*> Pages() const;

    int page = 0;
    bool jump = true;
};

}  // namespace hf
