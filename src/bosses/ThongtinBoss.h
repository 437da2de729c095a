#pragma once

#include "bosses/RowTable.h"

namespace hf {

// The tuning of one gun.
struct Cum {
    // Of its bullets, in world units a second.
    float speed = 0.f;
    // The seconds between its volleys.
    float FireRate = 0.f;
    // The bounds of the random wait before it fires.
    float delaymin = 0.f, delaymax = 0.f;

    static Columns<Cum> Layout() {
        return {{"speed", &Cum::speed},
                {"FireRate", &Cum::FireRate},
                {"delaymin", &Cum::delaymin},
                {"delaymax", &Cum::delaymax}};
    }
};

// The tuning row that every boss has: hit points and three fire groups, each with the four values of a gun. Pattern
// bosses read `FireRate1` as a factor on their delays.
struct ThongtinBoss {
    // Hit points. 0 marks an unset row.
    float mau = 0.f;
    float speed1 = 0.f, FireRate1 = 0.f, delaymin1 = 0.f, delaymax1 = 0.f;
    float speed2 = 0.f, FireRate2 = 0.f, delaymin2 = 0.f, delaymax2 = 0.f;
    float speed3 = 0.f, FireRate3 = 0.f, delaymin3 = 0.f, delaymax3 = 0.f;

    std::vector<Cum> Groups() const {
        return {{speed1, FireRate1, delaymin1, delaymax1},
                {speed2, FireRate2, delaymin2, delaymax2},
                {speed3, FireRate3, delaymin3, delaymax3}};
    }

    static Columns<ThongtinBoss> Layout() {
        using Row = ThongtinBoss;
        using enum RowBlend;
        return {{"mau", &Row::mau},
                {"speed1", &Row::speed1},
                {"FireRate1", &Row::FireRate1},
                {"delaymin1", &Row::delaymin1, Kept},
                {"delaymax1", &Row::delaymax1, Kept},
                {"speed2", &Row::speed2},
                {"FireRate2", &Row::FireRate2, Tenths},
                {"delaymin2", &Row::delaymin2, Kept},
                {"delaymax2", &Row::delaymax2, Kept},
                {"speed3", &Row::speed3},
                {"FireRate3", &Row::FireRate3},
                {"delaymin3", &Row::delaymin3, Kept},
                {"delaymax3", &Row::delaymax3, Kept}};
    }
};

// The tuning row of a boss with many guns.
struct ThongtinBossNhieudan {
    // Hit points.
    float mau = 0.f;
    std::vector<Cum> cum;
};

inline void Read(const Data& data, ThongtinBossNhieudan& row) {
    data.AllowOnly({"mau", "cum"});
    data.Optional("mau", row.mau);
    data.Optional("cum", row.cum);
}

}  // namespace hf
