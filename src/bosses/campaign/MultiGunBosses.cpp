/*
 * Holds the volleys of two bosses with five guns each, and the set-up that they share. ArmGuns
 * blends the rows, copies the guns of the fight's row into the boss and opens the fire gate;
 * FireGun then turns a gun's index into a pattern. The gun supplies speed and rate of fire, while
 * the counts, angles and shapes are fixed here.
 */
#include "bosses/campaign/MultiGunBosses.h"

#include <array>

namespace hf {
namespace {

constexpr Vec2 kCentre{};
constexpr float kBurstGap = 0.5f;
constexpr Vec2 kStretched{1.f, 1.3f}, kSlim{0.9f, 1.2f};

}  // namespace

float MultiGunBoss::ArmGuns(bool blendDelays) {
    using Row = ThongtinBossNhieudan;
    thongtinBossNhieudans.Blend([blendDelays](Row& row, const Row& first, const Row& last, int step) {
        row.mau = Blended(first.mau, last.mau, step);
        for (std::size_t g = 0; g < row.cum.size(); ++g) {
            // BlendColumns overwrites the gun, so its own delays are saved first and put back
            // below when they are not to be blended.
            const Cum own = row.cum[g];
            BlendColumns(row.cum[g], first.cum.at(g), last.cum.at(g), step);
            if (blendDelays) continue;
            row.cum[g].delaymin = own.delaymin;
            row.cum[g].delaymax = own.delaymax;
        }
    });
    BeGinSetUpBoss();
    const Row& row = thongtinBossNhieudans.For(dokho);
    guns = row.cum;
    // The gate opens only after the guns are in place.
    is1 = true;
    return row.mau;
}

void MultiGunBoss::AimedBursts(int bursts, const Cum& gun, Vec2 scale) {
    // The capture copies the gun and the scale, so later bursts do not depend on the caller's
    // references.
    Repeat(bursts, kBurstGap, [=, this](int) { AimedBurst({kCentre}, 5, gun.FireRate, {1, gun.speed, scale}); });
}

void LV16_W10_BOSS::FireGun(int index, const Cum& gun) {
    switch (index) {
        case 0:
            for (const Vec2 muzzle : {mid, left, right}) Ring(muzzle);
            break;
        case 1: AimedBursts(2, gun, {1.f, 1.5f}); break;
        case 2: Repeat(2, kBurstGap, [=, this](int pair) { FanPair(pair == 0 ? left : mid, gun); }); break;
        case 3: AimedBurst({mid, left, right}, 8, gun.FireRate, {3, gun.speed, kStretched}); break;
        case 4:
            Trident(gun);
            Ring(left);
            Ring(right);
            break;
    }
}

// It goes round more than once, so nine of its fifteen directions carry two bullets.
void LV16_W10_BOSS::Ring(Vec2 muzzle) const { Fan(muzzle, 24, kDown, 24.f, {0, guns.front().speed}); }

void LV16_W10_BOSS::FanPair(Vec2 muzzle, const Cum& gun) {
    // Seven bullets from 291 down to 249 degrees in steps of 7, centred on 270, which is straight
    // down.
    Repeat(2, gun.FireRate, [=, this](int) { Fan(muzzle, 7, 291.f, -7.f, {2, gun.speed}); });
}

// Aimed from three points but fired from one, so that the outer streams pass the fighter on both sides.
void LV16_W10_BOSS::Trident(const Cum& gun) {
    // The angles are taken once, so all five volleys keep to the same three lines even if the
    // fighter moves.
    const std::array aims{AimFrom(kCentre), AimFrom({-0.5f, 0.f}), AimFrom({0.5f, 0.f})};
    Repeat(5, gun.FireRate, [=, this](int) {
        for (const float angle : aims) Shoot(kCentre, angle, {4, gun.speed, kStretched});
    });
}

void LV20_W10::FireGun(int index, const Cum& gun) {
    switch (index) {
        case 0: Repeat(10, gun.FireRate, [=, this](int turn) { Ring(turn, gun.speed); }); break;
        case 1: AimedBursts(3, gun, {1.f, 1.f}); break;
        case 2:
            Repeat(8, gun.FireRate, [=, this](int i) {
                // Each fan is 0.15 faster than the one before, so the later ones gain on the
                // earlier: the eighth flies 1.05 faster than the first.
                Fan(kCentre, 8, 322.5f, -15.f, {2, gun.speed + 0.15f * float(i)});
            });
            break;
        case 3: Sweep(kCentre, gun.FireRate, {4, gun.speed, kSlim}); break;
        case 4: Repeat(5, gun.FireRate, [=, this](int line) { WedgeLine(line, gun.speed); }); break;
    }
}

void LV20_W10::Ring(int turn, float speed) const {
    for (int k = 0; k < 8; ++k) {
        // Each ring is turned 8 degrees further than the last. Within a ring, each bullet is 0.1
        // slower than its neighbour, the last by 0.7 in all, so the ring opens into a spiral.
        Shoot(kCentre, kDown + 8.f * float(turn) + 45.f * float(k), {0, speed - 0.1f * float(k), kSlim});
    }
}

// A pair of bullets for each offset, aimed from that far to either side.
void LV20_W10::WedgeLine(int line, float speed) const {
    // One entry for each of the five lines that FireGun repeats, so the two counts must agree.
    static const std::vector<float> kOffsets[]{{0.f, 0.5f, 1.f}, {0.75f, 0.25f}, {0.f, 0.5f}, {0.25f}, {0.f}};
    for (const float offset : kOffsets[line]) {
        // An offset of 0 gives two bullets on the same path, so the first line fires six bullets
        // along five paths.
        for (const float side : {-offset, offset}) Shoot(kCentre, AimFrom({side, 0.f}), {1, speed});
    }
}

}  // namespace hf
