/*
 * Keeps groups moving with tweens that routines start. Two routines pick new random targets round
 * after round; the ripples wait once and then leave endless back-and-forth tweens running.
 */
#include "formations/movers/JitterMovers.h"

#include "engine/base/Random.h"
#include "engine/tween/Tween.h"
#include "formations/Points.h"

namespace hf {
namespace {

void StartRipple(const Object& group, Vec2 swing, float seconds) {
    for (int i = 0; i < group.ChildCount(); ++i) {
        Object& unit = group.Child(i);
        // The delays spread one swing's length over the group: ten units and 1 second give starts
        // 0.1 seconds apart.
        Tween::Move(unit, unit.Position() + swing, seconds)
            .Delay(seconds / float(group.ChildCount()) * float(i))
            .Loops(kForever, Loop::Yoyo);
    }
}

}  // namespace

Routine Agility::Spread() const {
    while (true) {
        co_await Seconds(fireRate);
        std::vector<float> columns = Steps(-3.f, 0.2f, 30);
        // The columns run from -3 to 2.8. The casts cut towards zero, so a player at 0.5 rules out
        // those between -1 and 1, and some columns are left wherever the player is.
        std::erase_if(columns, [this](float x) { return int(x) == int(player->Position().x); });
        for (Object* unit : Group->Children()) {
            const float x = columns[std::size_t(Random::Range(0, int(columns.size())))];
            Tween::Move(*unit, {x, Random::Range(-2.f, 4.f)}, fireRate).Easing(Ease::InOutCubic);
        }
    }
}

Routine Move_Indifferent::Jump() const {
    while (true) {
        co_await Seconds(fireRate);
        for (Object* unit : Group->Children()) {
            const Vec2 to{Random::Range(-3.f, 3.f), Random::Range(-5.f, 5.f)};
            Tween::Jump(*unit, to, Random::Range(1.f, 2.f), 1, 2.f);
        }
    }
}

Routine Ripple::Run() const {
    co_await Seconds(wait);
    for (const auto& row : group) StartRipple(*row, {0.8f, -0.2f}, timerun);
}

Routine Ripple1::Run() const {
    co_await Seconds(wait);
    const int count = parent->ChildCount();
    // Placed before the ripple starts, because that reads each position as its base. Five units
    // span -1.6 to 1.6; four span -1.6 to 0.8, as the halving drops the fraction.
    for (int i = 0; i < count; ++i) parent->Child(i).SetPosition({0.8f * float(i - count / 2), float(y)});
    StartRipple(*parent, {0.5f, 0.5f}, timerun);
}

}  // namespace hf
