/*
 * Turns the XML text of endless levels into wave records. ParseEndlessLevels passes each level's
 * lists to ReadList, which makes a record per element and calls the Read overload for its type.
 * That overload takes the shared values through ReadCommon, then the kind's own values and its
 * nested parts. Limits come in two forms: ReadClamped pulls a value into its range and logs a
 * warning, while the other reads hand their range to the XML element.
 */
#include "waves/levels/EndlessFile.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <limits>

#include "engine/base/Data.h"
#include "waves/levels/XmlElement.h"

namespace hf {
namespace {

// What play can use: counts and times that are not negative, and the ranges in which the table is edited. Beyond
// them a wave would never end, or never come.
constexpr int kMost = std::numeric_limits<int>::max(), kFormationNumbers = 70;
constexpr float kLongest = std::numeric_limits<float>::max();

// The bounds and the value share one type, so the literals must match the field: 1.f for a float,
// 1 for an int, or the call doesn't compile. The warnings come before the clamp and show the value
// as read.
template <class T>
void ReadClamped(const XmlElement& element, const char* name, T min, T max, T& value) {
    element.Attribute(name, value);
    if (value < min) spdlog::warn("min {}", value);
    if (value > max) spdlog::warn("max {}", value);
    value = std::clamp(value, min, max);
}

void Read(const XmlElement& element, FindAndKill& dive) {
    element.Attribute("isFindPlayer", dive.isfindPlayer);
    element.Attribute("TypeOfFindPlayer", dive.typeOfFindPlayer, 0, 3);
    element.Attribute("TimeSpace", dive.timespace, 0.f, kLongest);
    element.Attribute("WaitForFly", dive.waitForFly, 0.f, kLongest);
    element.Attribute("TimeBegin", dive.timeBegin, 0.f, kLongest);
}

void Read(const XmlElement& element, VelocytyBoom& gun) {
    // Both bounds are negative, which fixes the sign: 0 or 5 becomes -0.1, and -12 becomes -10.
    ReadClamped(element, "Speed", -10.f, -0.1f, gun.speed);
    element.Attribute("Israndom", gun.israndom);
    element.Attribute("Isall", gun.isall);
    ReadClamped(element, "Min", 1.f, 80.f, gun.min);
    ReadClamped(element, "Max", 1.f, 80.f, gun.max);
    ReadClamped(element, "Delay", 1.f, 80.f, gun.delay);
    ReadClamped(element, "FireRate", 1.f, 80.f, gun.fireRate);
}

void Read(const XmlElement& element, MutiBullet& gun) {
    ReadClamped(element, "Bulletnum", 1, 15, gun.bulletnum);
    ReadClamped(element, "BulletSpeed", 0.1f, 10.f, gun.bulletSpeed);
    element.Attribute("WayNum", gun.wayNum, 0, kMost);
    ReadClamped(element, "GianCach", 0.1f, 20.f, gun.giancach);
}

void Read(const XmlElement& element, Danduoi& gun) {
    element.Attribute("BulletNum", gun._BulletNum, 0, kMost);
    element.Attribute("BulletSpeed", gun._BulletSpeed);
    element.Attribute("AccelerationSpeed", gun._AccelerationSpeed);
    element.Attribute("AutoReleaseTime", gun._AutoReleaseTime);
    element.Attribute("BetweenDelay", gun._BetweenDelay);
}

// Reads what all three kinds have, and returns the element of basic values, which holds more.
XmlElement ReadCommon(const XmlElement& record, EndlessWave& wave) {
    const XmlElement values = record["Thongsocoban"];
    values.Attribute("ID", wave.ID);
    values.Attribute("Difficulty", wave.Difficulty);
    values.Attribute("Name", wave.Name);
    values.Attribute("Health", wave.health, 0, kMost);
    values.Attribute("Score", wave.score, 0, kMost);
    values.Attribute("Scale", wave.scale, 0.f, 1.5f);

    const XmlElement drops = record["Mypresent"];
    // The index makes the attribute's name: `q0` fills mypresent[0], `q1` mypresent[1]. Each
    // weight has its own limit of 100; their sum isn't limited here.
    for (int kind = 0; kind < kPresentKinds; ++kind)
        drops.Attribute(fmt::format("q{}", kind).c_str(), wave.mypresent[kind], 0.f, 100.f);
    drops.Attribute("XacSuatRaQua", wave.xacSuatRaQua, 0.f, 100.f);
    return values;
}

void Read(const XmlElement& record, Basic& wave) {
    const XmlElement values = ReadCommon(record, wave);
    values.Attribute("TypeOfWave", wave.TypeOfWave, 0, kFormationNumbers);
    values.Attribute("TIME", wave.TIME, 0.f, kLongest);
    // A field of the dive's record that the file keeps among the basic values, which is why the
    // FindAndKill overload doesn't read it.
    values.Attribute("TypeDanduoi", wave.findAndKill.isdanduoi, 0, 2);
    values.Attribute("IsTrung", wave.istrung);
    values.Attribute("HealthOfEgg", wave.healthOfEgg, 0, kMost);
    values.Attribute("Isnhim", wave.isnhim);
    values.Attribute("Soluonggai", wave.soluonggai, 0, kMost);
    values.Attribute("SoluongType30", wave.soluongType30, 0, kMost);
    Read(record["FindAndKill"], wave.findAndKill);
    Read(record["Veloboom"], wave.veloboom);
    Read(record["Mutibullet"], wave.mutibullet);
    Read(record["Setdanduoi"], wave.Setdanduoi);
}

void Read(const XmlElement& record, Meteorite& wave) {
    const XmlElement values = ReadCommon(record, wave);
    values.Attribute("IsRock", wave.isRock);
    values.Attribute("TimeOnturn", wave.timeOnturn);
    values.Positive("FireRate", wave.fireRate);
    values.Attribute("Speedx", wave.speedx);
    values.Attribute("Speedy", wave.speedy);
    values.Positive("Kmin", wave.kmin);
    values.Positive("Kmax", wave.kmax);
    Read(record["Veloboom"], wave.veloboom);
}

void Read(const XmlElement& record, BOSSEX& wave) {
    const XmlElement values = ReadCommon(record, wave);
    // The strings are the file's format and needn't match the fields: `capdo` can be renamed
    // freely, but `Elements` must stay as the files have it.
    values.Attribute("Elements", wave.capdo);
    values.Attribute("TypeOfWave", wave.TypeOfWave, 0, kFormationNumbers);
    values.Attribute("ID_BOSS", wave.ID_BOSS, 0, 20);
}

// Has to stand below the Read overloads: they are in an unnamed namespace, which
// argument-dependent lookup doesn't search, so only those declared above are found.
template <class Wave>
void ReadList(const XmlElement& level, const char* name, std::vector<std::shared_ptr<Wave>>& waves) {
    // A level may leave out a kind, whose list then stays empty.
    if (!level.Has(name)) return;
    // Each record has its own allocation, so its address stays the same when the vector grows.
    for (const XmlElement& record : level[name].Children()) Read(record, *waves.emplace_back(std::make_shared<Wave>()));
}

}  // namespace

// Ordered by kind, not by ID. The pointers own nothing: they hold only as long as the records that
// the level shares.
std::vector<EndlessWave*> InfoLevel::All() const {
    std::vector<EndlessWave*> all;
    for (const auto& wave : basic) all.push_back(wave.get());
    for (const auto& wave : meteorite) all.push_back(wave.get());
    for (const auto& wave : Boss) all.push_back(wave.get());
    return all;
}

std::vector<InfoLevel> ParseEndlessLevels(std::string_view text, const std::string& name) {
    std::vector<InfoLevel> levels;
    for (const XmlElement& element : XmlElement::Parse(text, name)["InfomationLevels"].Children()) {
        InfoLevel& level = levels.emplace_back();
        ReadList(element, "Basics", level.basic);
        ReadList(element, "Meteorites", level.meteorite);
        ReadList(element, "Bosses", level.Boss);
    }
    return levels;
}

std::vector<InfoLevel> LoadEndlessLevels(std::string_view name) {
    // `name` is given without folder or extension: "abc" reads levels/abc.xml, and that path is
    // also passed on as the text's name.
    const std::string path = fmt::format("levels/{}.xml", name);
    return ParseEndlessLevels(Data::ReadText(path), path);
}

}  // namespace hf
