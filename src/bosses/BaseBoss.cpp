/*
 * Runs a boss fight around one fire gate, `is1`. Setting up takes the hit points from a tuning row
 * and opens the gate. A pause closes it until `OnUpdate` has counted the seconds out, and
 * `DisableBoss` closes it at the stop.
 */
#include "bosses/BaseBoss.h"

#include "services/remote/RemoteSetting.h"
#include "session/units/Done_DestroyByContact.h"

namespace hf {
namespace {

constexpr float kFirePause = 5.f;

}  // namespace

void BaseBoss::RunIMethorInGame() {
    isCanbeStop = true;
    OnSetUpBoss();
}

void BaseBoss::Stop() {
    // The flag is cleared before the hook runs, so a second stop, or one without a start, does
    // nothing.
    if (!isCanbeStop) return;
    isCanbeStop = false;
    OnDisableBoss();
}

void BaseBoss::PauseFireBoss() {
    is1 = false;
    isStop = true;
    watitTimeFireByPause = 0.f;
}

void BaseBoss::OnUpdate() {
    if (!isStop) return;
    watitTimeFireByPause += Time::Delta();
    if (watitTimeFireByPause <= kFirePause + kTimeSlack) return;
    watitTimeFireByPause = 0.f;
    isStop = false;
    is1 = true;
}

void BaseBoss::BeGinSetUpBoss() {
    thongtin.Blend();
    dokho = done->doKhoBoss;
    const std::optional<ThongtinBoss> row = ChooseBaseRow();
    // Without a row the gate stays shut, and the hit points are left to the subclass.
    if (!row) return;
    baseRow = *row;
    SetScaledHealth(baseRow.mau);
    is1 = true;
}

std::optional<ThongtinBoss> BaseBoss::ChooseBaseRow() const {
    if (IsDailyChallenge() && !thongtin.daily.empty()) {
        if (const ThongtinBoss& row = thongtin.For(dokho); row.mau != 0.f) return row;
    }
    // An unset row would leave a boss that can't be hit, so it counts as missing.
    std::vector<ThongtinBoss> usable = thongtin.rows;
    // Cuts the list at the first unset row, with all that follows: hit points of 100, 200, 0 and
    // 400 leave two rows, and difficulty 3 then gets the 200.
    usable.erase(std::ranges::find(usable, 0.f, &ThongtinBoss::mau), usable.end());
    if (usable.empty()) return std::nullopt;
    return thongtin.At(usable, dokho);
}

void BaseBoss::DisableBoss() {
    is1 = false;
    dokho = 0;
}

void BaseBoss::SetHealth(float health) const { done->SetHealthToBoss(health); }

void BaseBoss::SetScaledHealth(float health) const { SetHealth(health * RemoteSetting::current->bossHP_Ratio); }

}  // namespace hf
