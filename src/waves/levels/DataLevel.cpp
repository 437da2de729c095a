/*
 * Converts a table of levels to XML text and back, and brings its gun values into range. Reading
 * and writing both walk a record through Fields, going down into nested records until they reach
 * plain values, so the two directions share one list of names. The text passes through _data: Set
 * builds it and picks the folder, and CreateXML then writes it, so Set has to run first. LoadXML
 * fills _data from the file and then replaces the table.
 */
#include "waves/levels/DataLevel.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/base/Data.h"
#include "platform/Paths.h"
#include "waves/levels/LevelFields.h"
#include "waves/levels/XmlElement.h"

namespace hf {
namespace {

void ClampGuns(DataLevel::InfoLevel::BulletEggs& eggs, MutiBullet& rays) {
    // Falling speeds are negative, so min() sets the slowest fall: 2 becomes -0.1, and -4 stays.
    eggs.speed = std::min(eggs.speed, -0.1f);
    eggs.min = std::max(eggs.min, 1);
    eggs.max = std::max(eggs.max, 1);
    eggs.delay = std::max(eggs.delay, 1.f);
    eggs.fireRate = std::max(eggs.fireRate, 1.f);
    rays.bulletnum = std::max(rays.bulletnum, 1);
    rays.bulletSpeed = std::max(rays.bulletSpeed, 0.1f);
    rays.giancach = std::clamp(rays.giancach, 0.1f, 20.f);
}

template <class T>
void WriteXml(pugi::xml_node element, T& value) {
    // A record gets one child element per field, under the name that Fields gives; the weights
    // have no names and get a `float` element each, so their order carries the meaning.
    if constexpr (LevelRecord<T>) {
        Fields(value, [&](const char* name, auto& field) { WriteXml(element.append_child(name), field); });
    } else if constexpr (std::is_same_v<T, DropWeights>) {
        for (float& weight : value) WriteXml(element.append_child("float"), weight);
    } else {
        element.text() = fmt::format("{}", value).c_str();
    }
}

void WriteList(pugi::xml_node list, const char* itemName, auto& records) {
    for (auto& record : records) WriteXml(list.append_child(itemName), record);
}

template <class T>
void ReadXml(const XmlElement& element, T& value) {
    if constexpr (LevelRecord<T>) {
        Fields(value, [&](const char* name, auto& field) { ReadXml(element[name], field); });
    } else if constexpr (std::is_same_v<T, DropWeights>) {
        const std::vector<XmlElement> weights = element.Children();
        // Checked before the loop, which indexes `weights` up to value.size() and would run past
        // the end of a shorter list.
        if (weights.size() != value.size()) element.Fail("needs nine weights");
        for (std::size_t i = 0; i < value.size(); ++i) weights[i].Text(value[i]);
    } else {
        element.Text(value);
    }
}

void ReadList(const XmlElement& list, auto& records) {
    for (const XmlElement& item : list.Children()) ReadXml(item, records.emplace_back());
}

}  // namespace

void DataLevel::SetBien() {
    for (InfoLevel& level : infomationlevel) {
        for (auto& wave : level.basic) ClampGuns(wave.veloboom, wave.mutibullet);
        for (auto& wave : level.meteorite) ClampGuns(wave.veloboom, wave.mutibullet);
    }
}

void DataLevel::SetLvTest() {
    int formation = 0;
    for (InfoLevel& level : infomationlevel) {
        // Counts levels without a formation wave too, so the number stays tied to the level's
        // place: the third level gets 3 even if the second has none.
        ++formation;
        if (!level.basic.empty()) level.basic.front().TypeOfWave = formation;
    }
}

void DataLevel::Set() {
    _FileLocation = Paths::Data();
    pugi::xml_document document;
    pugi::xml_node levels = document.append_child("UserData").append_child("infomationLevel");
    for (InfoLevel& level : infomationlevel) {
        pugi::xml_node element = levels.append_child("InfoLevel");
        WriteList(element.append_child("basic"), "Basic", level.basic);
        WriteList(element.append_child("meteorite"), "Meteorite", level.meteorite);
        WriteList(element.append_child("Boss"), "BOSS", level.Boss);
    }
    std::ostringstream text;
    document.save(text, "  ");
    _data = text.str();
}

void DataLevel::CreateXML() const {
    const std::filesystem::path path = _FileLocation / _FileName;
    std::ofstream file(path, std::ios::binary);
    // Flushed before the test, since a short text may still sit in the buffer, and a failure to
    // write it would show only at closing.
    if (!(file << _data).flush()) throw DataError(path.string() + ": can't be written");
    spdlog::info("File written.");
}

void DataLevel::LoadXML() {
    const std::filesystem::path path = _FileLocation / _FileName;
    std::ifstream file(path, std::ios::binary);
    if (!file) throw DataError(path.string() + ": can't be read");
    _data.assign(std::istreambuf_iterator<char>(file), {});
    spdlog::info("File Read");
    if (_data.empty()) return;

    // Filled aside and moved in at the end, so a throw halfway leaves infomationlevel as it was;
    // _data already holds the new text by then.
    std::vector<InfoLevel> levels;
    for (const XmlElement& element : XmlElement::Parse(_data, path.string())["infomationLevel"].Children()) {
        InfoLevel& level = levels.emplace_back();
        ReadList(element["basic"], level.basic);
        ReadList(element["meteorite"], level.meteorite);
        ReadList(element["Boss"], level.Boss);
    }
    infomationlevel = std::move(levels);
}

}  // namespace hf
