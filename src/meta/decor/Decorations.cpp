/*
 * Animates menu decorations with tweens, timed routines and rig events. Tweens that loop forever
 * have to be killed, which their components do in OnDisable; the rig-driven figures advance when
 * an animation sends its event. The wheel keeps its selected item in mid, and derives its turn and
 * its scales from it.
 */
#include "meta/decor/Decorations.h"

#include "core/util/ActionHelper.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/rig/Rig.h"
#include "engine/tween/Tween.h"

namespace hf {

Routine Controler_Chicken_home::khoidong() const {
    co_await Seconds(1.f);
    const std::vector<Vec2> wave{
        {-2.25f, y + 2.3f}, {-1.35f, y + 2.7f}, {-0.45f, y + 2.3f}, {0.45f, y + 2.1f}, {1.35f, y + 2.3f}};
    // Yoyo flies the path back again, so the loop has no jump from the last point to the first.
    Tween::Follow(object.SetPosition(wave[0]), wave, 10.f, PathShape::Curve).Loops(kForever, Loop::Yoyo);
}

void Controler_Chicken_home::OnDisable() { Tween::KillAllOf(object); }

Routine controlDotTween::Dance() const {
    const auto swing = [](Tween tween, int count) {
        return tween.Easing(Ease::Linear).Loops(count, Loop::Yoyo).Finished();
    };
    while (true) {
        // From -15, a turn of 30 swings the badge between -15 and 15. Ten Yoyo legs end where they
        // began, so the next step turns it back by 15 to 0. For a video the await never finishes,
        // and the steps below aren't reached.
        co_await swing(Tween::RotateBy(object.SetLocalRotation(-15.f), 30.f, 0.2f), isVideo ? kForever : 10);
        co_await swing(Tween::RotateBy(object, -object.LocalRotation(), 0.1f), 1);
        co_await swing(Tween::MoveLocalY(object, 10.f, 0.2f), 10);
    }
}

void controlDotTween::OnDisable() { Tween::KillAllOf(object); }

void ControlerLogo::OnStart() {
    skeletonGraphic->Play(idle.at(1), false);
    skeletonGraphic->events.Connect(this, [this](const std::string& event) {
        for (std::size_t k = 0; k < event1.size(); ++k) {
            // A logo shown without the game's speaker, as on a test's stage, stays silent.
            if (event1[k] == event && sound.at(k)) sound[k]->Play();
        }
    });
}

void RandomSkeleton::OnCreate() {
    skeletonGraphic->events.Connect(this, [this](const std::string& event) {
        const EachSpinMenu& figure = AllSpin.at(a);
        // Only the event that ends the current step moves the figure on; at the last step i equals
        // event0.size(), and events are ignored.
        if (i >= figure.event0.size() || event != figure.event0[i]) return;
        ++i;
        skeletonGraphic->timeScale = 1.f;
        skeletonGraphic->Play(figure.idle.at(i), i == figure.event0.size());
    });
}

void RandomSkeleton::OnEnable() {
    if (!isSkeletonAnimation) StartRoutine(RunAnim());
}

Routine RandomSkeleton::RunAnim() {
    co_await NextFrame();
    i = 0;
    a = std::size_t(Random::looks.Range(0, int(AllSpin.size())));
    const EachSpinMenu& figure = AllSpin.at(a);
    skeletonGraphic->Load(figure.type_enemy);
    skeletonGraphic->SetSkin(figure.Skin.at(std::size_t(Random::looks.Range(0, 2))));
    skeletonGraphic->timeScale = 2.f;
    skeletonGraphic->Play(figure.idle.at(0), false);
}

void gate::Show(bool busy) {
    isBusy = busy;
    object.Get<Rig>().Play(busy ? trung_dan : binhthuong, true);
}

void gate::Busy() {
    Show(true);
    StartRoutine(ActionHelper::StartAction([this] { Show(false); }, 2.f));
}

float SetPositon::ScaleOf(int item, float others) const {
    const int apart = std::abs(item - mid);
    // The last test closes the circle: with 6 children, items 0 and 5 are 5 apart and yet
    // neighbours.
    return apart == 0 ? scale1 : apart == 1 || apart == object.ChildCount() - 1 ? scale2 : others;
}

void SetPositon::ResetVitri() {
    mid = 0;
    for (int item = 0; item < object.ChildCount(); ++item) {
        Object& child = object.Child(item);
        const float angle = SlotAngle() * float(item);
        child.SetLocalPosition(Direction(180.f + angle) * glm::length(child.LocalPosition())).SetLocalRotation(angle);
        // Turns the content back against its slot, so that it stays upright.
        child.SetScale(ScaleOf(item, 0.3f)).Child(0).SetLocalRotation(-angle);
    }
}

void SetPositon::Turn(int slots) {
    // Adding the count keeps the remainder from going negative: from 0, a turn of -1 among 6 gives
    // 5.
    mid = (mid + slots + object.ChildCount()) % object.ChildCount();
    Tween::RotateTo(object, -SlotAngle() * float(mid), time);
    for (int item = 0; item < object.ChildCount(); ++item) {
        Tween::RotateTo(object.Child(item).Child(0), 0.f, time);
        Tween::Scale(object.Child(item), ScaleOf(item, scale3), time);
    }
}

}  // namespace hf
