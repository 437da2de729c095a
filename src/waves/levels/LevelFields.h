/*
 * Hands each member of a level record to a callback, together with its name as text, so that one
 * generic callable can serve every record type. `field` gets the member by reference and may
 * therefore read or write it. A nested record is handed over whole, and it is up to the callback
 * to call `Fields` on it again.
 */
#pragma once

#include "waves/levels/DataLevel.h"

// The fields of the level records by name, in the order of the XML form. The JSON reader and the XML reader and writer
// all walk these lists.
namespace hf {

void Fields(FindAndKill& r, auto&& field) {
    field("isfindPlayer", r.isfindPlayer);
    field("typeOfFindPlayer", r.typeOfFindPlayer);
    field("timespace", r.timespace);
    field("waitForFly", r.waitForFly);
    field("timeBegin", r.timeBegin);
    field("isdanduoi", r.isdanduoi);
}

void Fields(MutiBullet& r, auto&& field) {
    field("bulletnum", r.bulletnum);
    field("bulletSpeed", r.bulletSpeed);
    field("wayNum", r.wayNum);
    field("giancach", r.giancach);
}

void Fields(Danduoi& r, auto&& field) {
    field("_BulletNum", r._BulletNum);
    field("_BulletSpeed", r._BulletSpeed);
    field("_AccelerationSpeed", r._AccelerationSpeed);
    field("_AutoReleaseTime", r._AutoReleaseTime);
    field("_BetweenDelay", r._BetweenDelay);
}

// The callback gets these names exactly as spelled: `isRandom` here, although the egg gun of
// endless mode has `israndom`.
void Fields(DataLevel::InfoLevel::BulletEggs& r, auto&& field) {
    field("speed", r.speed);
    field("isRandom", r.isRandom);
    field("isall", r.isall);
    field("min", r.min);
    field("max", r.max);
    field("delay", r.delay);
    field("fireRate", r.fireRate);
    field("IsFindPlayer", r.IsFindPlayer);
    field("timeTobeginFire", r.timeTobeginFire);
}

// This needs a name of its own. Were it `Fields` too, the call in `Fields` for a `Basic` would
// pick the overload for `Basic` again and never end.
void BaseFields(DataLevel::InfoLevel::BaseOfWave& r, auto&& field) {
    field("ID", r.ID);
    field("health", r.health);
    field("score", r.score);
    field("scale", r.scale);
    field("mypresent", r.mypresent);
    field("xacSuatRaQua", r.xacSuatRaQua);
    field("xacSuatRaBP", r.xacSuatRaBP);
    field("TypeOfWave", r.TypeOfWave);
    field("typeElectric", r.typeElectric);
    field("timeRun", r.timeRun);
    field("typeOption", r.typeOption);
}

void Fields(DataLevel::InfoLevel::Basic& r, auto&& field) {
    // `field` is passed on without forwarding, because it is called again for the fields below.
    BaseFields(r, field);
    field("findAndKill", r.findAndKill);
    field("veloboom", r.veloboom);
    field("mutibullet", r.mutibullet);
    field("istrung", r.istrung);
    field("isnhim", r.isnhim);
    field("soluonggai", r.soluonggai);
    field("soluongType30", r.soluongType30);
}

void Fields(DataLevel::InfoLevel::Meteorite& r, auto&& field) {
    BaseFields(r, field);
    field("isMeteorite", r.isMeteorite);
    field("timeWave", r.timeWave);
    field("fireRate", r.fireRate);
    field("speedx", r.speedx);
    field("speedy", r.speedy);
    field("scaleMin", r.scaleMin);
    field("scaleMax", r.scaleMax);
    field("isTrung", r.isTrung);
    field("isNhim", r.isNhim);
    field("soluonggai", r.soluonggai);
    field("healthOfEgg", r.healthOfEgg);
    field("veloboom", r.veloboom);
    field("mutibullet", r.mutibullet);
    field("Setdanduoi", r.Setdanduoi);
    field("findAndKill", r.findAndKill);
}

// A boss has no gun or dive fields, so `Overlay` in LevelFile.cpp rejects a boss wave that names
// `veloboom`, for example.
void Fields(DataLevel::InfoLevel::BOSS& r, auto&& field) {
    BaseFields(r, field);
    field("ID_BOSS", r.ID_BOSS);
}

// A type that has such a list.
template <class T>
concept LevelRecord = std::is_class_v<T> && !std::is_same_v<T, DropWeights>;

}  // namespace hf
