#pragma once

#include "bosses/RowTable.h"

namespace hf {

// The tuning row of a mini-boss with two groups of shots, or the first part of one.
struct TwoGunRow {
    float Health_first = 0.f;
    // A factor on the boss's times: smaller is faster.
    float HesoSpeed = 1.f;
    // The first group, and the second.
    float _BulletSpeed = 0.f, _AccelerationSpeed = 0.f, _BulletSpeed2 = 0.f, _AccelerationSpeed2 = 0.f;
    int _BulletNum = 0, _BulletNum2 = 0;

    template <class Row = TwoGunRow>
    static Columns<Row> Layout() {
        return {{"Health_first", &Row::Health_first},
                {"HesoSpeed", &Row::HesoSpeed},
                {"_BulletSpeed", &Row::_BulletSpeed},
                {"_BulletNum", &Row::_BulletNum},
                {"_AccelerationSpeed", &Row::_AccelerationSpeed},
                {"_BulletSpeed2", &Row::_BulletSpeed2},
                {"_BulletNum2", &Row::_BulletNum2},
                {"_AccelerationSpeed2", &Row::_AccelerationSpeed2}};
    }
};

}  // namespace hf
