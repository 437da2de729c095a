/*
 * Fires repeated volleys of bullet rings. AddBullet and pow choose how many bullets each ring
 * gets, Repeat puts that volley on a timer, and Group launches each ring as one moving object that
 * Setposition fills with bullets.
 */
#include "session/guns/spare/Shoot_Player4.h"

#include <algorithm>
#include <array>

#include "engine/audio/AudioSource.h"
#include "session/Done_GameController.h"
#include "session/units/MoveInLine.h"

namespace hf {

void Setposition::Instan(int Soluong) {
    for (int i = 0; i < Soluong; ++i) {
        // Spreads the bullets evenly: four of them stand at 0, 90, 180 and 270 degrees.
        const Vec2 place = Direction(360.f * float(i) / float(Soluong)) * float(R);
        bulet.Spawn(object.Position(), object.Rotation(), &object).SetScale(1.f).SetLocalPosition(place);
    }
}

void Shoot_Player4::AddBullet(int amountBullet) {
    constexpr std::array<Volley, 13> kByLevel{
        {{0, 1}, {0, 2}, {1, 1}, {1, 2}, {2, 1}, {2, 2}, {2, 3}, {3, 2}, {3, 3}, {3, 4}, {4, 3}, {4, 4}, {4, 5}}};
    if (amountBullet <= 0) return CancelAllInvokes();
    // Level 1 reads entry 0, a single centre bullet. Level 20 is cut to 13 and fires 4 + 5 + 4 =
    // 13 bullets.
    Repeat(kByLevel[std::min(amountBullet, int(kByLevel.size())) - 1]);
}

void Shoot_Player4::pow() { Repeat({5, 5}); }

void Shoot_Player4::Repeat(Volley volley) {
    // Without this the previous volley would go on repeating beside the new one.
    CancelAllInvokes();
    InvokeRepeating("Fire", delay, fireRate, [this, volley] {
        if (sound) sound->Play();
        Group(-0.5f, volley.sides);
        Group(0.f, volley.centre);
        Group(0.5f, volley.sides);
    });
}

void Shoot_Player4::Group(float speedx, int bullets) const {
    if (bullets == 0) return;
    MoveInLine& ring = dan_mid.Instantiate(object.Position() + Vec2{0.f, 0.25f}, 0.f, chuadan.Get());
    ring.object.SetScale(Done_GameController::heSoTiLeManHinh);
    ring.object.Child(0).Get<Setposition>().Instan(bullets);
    ring.ControlSpeed(speedx, speed);
}

}  // namespace hf
