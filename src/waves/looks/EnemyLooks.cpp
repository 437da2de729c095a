/*
 * Turns names of the form "kind.skin" into looks and works out which kind and skin each unit of a
 * campaign wave wears. The catalogue comes first, because the tables of formations and of levels
 * resolve their names through it. `DeriveEachEnemy` then combines a wave's looks, its formation's
 * pattern and its group sizes into a table of numbers that `FindEnemy` reads. The catalogue, the
 * formations and `infoWave` must therefore be in place when `OnCreate` runs.
 */
#include "waves/looks/EnemyLooks.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Data.h"
#include "waves/InfoWave.h"

namespace hf {

// Order matters in both lists: a kind's or a skin's position becomes its `AllAnimEnemy` or
// `NameSkin` value, so moving an entry in the data renumbers those after it. The skins are read
// first because each kind gets a copy of the whole list.
DataAnimEnemyBasic::DataAnimEnemyBasic(const Data& catalogue) {
    for (const auto& [name, explosion] : catalogue["skins"].Members()) skinEnemy.emplace_back(name, explosion.Int());
    if (skinEnemy.size() > kNameSkinCount) catalogue["skins"].Fail("has more skins than a unit can be told to wear");

    for (const auto& [name, rig] : catalogue["kinds"].Members()) {
        AnimEnemyData& kind = listAnimEnemyDatas.emplace_back();
        kind.name = name;
        kind.dataAsset = rig.String();
        kind.nameEnemy = AllAnimEnemy(listAnimEnemyDatas.size() - 1);
        for (const auto& [skin, explosion] : skinEnemy) {
            kind.listNameSkins.push_back(NameSkin(kind.skinEnemy.size()));
            kind.skinEnemy.push_back(skin);
        }
    }
}

Point_Instantiate DataAnimEnemyBasic::Look(const Data& name) const {
    const std::string text = name.String();
    const std::size_t dot = text.find('.');
    // The text is split at its first dot. Without a dot, `dot` is `npos` and `dot + 1` wraps to 0,
    // so both searches get the whole text.
    const auto kind = std::ranges::find(listAnimEnemyDatas, text.substr(0, dot), &AnimEnemyData::name);
    const auto skin = std::ranges::find(skinEnemy, text.substr(dot + 1), &std::pair<std::string, int>::first);
    if (kind == listAnimEnemyDatas.end() || skin == skinEnemy.end()) name.Fail("is not a known \"kind.skin\"");

    Point_Instantiate look;
    look.type_enemy = kind->dataAsset;
    look.mySkinName = skin->first;
    look.TypeExplosion = skin->second;
    return look;
}

std::vector<Point_Instantiate> DataAnimEnemyBasic::Looks(const Data& names) const {
    // An empty list is refused because users of the result take its `front()`, and `Deal` takes a
    // remainder by its size.
    if (names.Size() == 0) names.Fail("needs a look");
    std::vector<Point_Instantiate> looks;
    for (const Data& name : names.Items()) looks.push_back(Look(name));
    return looks;
}

// The way back from `Look`: it searches by the rig, as a look does not keep its kind's name. If
// two kinds share a rig, the first one is found.
InfoAnimEnemy DataAnimEnemyBasic::Numbers(const Point_Instantiate& look) const {
    const auto kind = std::ranges::find(listAnimEnemyDatas, look.type_enemy, &AnimEnemyData::dataAsset);
    const auto skin = std::ranges::find(skinEnemy, look.mySkinName, &std::pair<std::string, int>::first);
    if (kind == listAnimEnemyDatas.end() || skin == skinEnemy.end())
        throw std::logic_error("the look " + look.type_enemy + "." + look.mySkinName + " is not in the catalogue");
    return {kind->nameEnemy, NameSkin(skin - skinEnemy.begin())};
}

// Each group takes a word of the pattern and each place a digit of that word, both starting over
// when they run out; the digit, modulo the number of looks, picks the look. With the pattern "01",
// "2", two looks and groups of 3 and 2, group 0 wears looks 0, 1, 0 and group 1 wears look 0
// twice, as 2 % 2 is 0. The place goes to `x` and the group to `y`, in step.
std::vector<Point_Instantiate> XEP::Deal(std::vector<Point_Instantiate> looks, const std::vector<int>& groups) const {
    for (int group = 0; group < std::ssize(groups); ++group) {
        const std::string& word = pattern[group % pattern.size()];
        for (int place = 0; place < groups[group]; ++place) {
            Point_Instantiate& look = looks[(word[place % word.size()] - '0') % looks.size()];
            look.x.push_back(place);
            look.y.push_back(group);
        }
    }
    return looks;
}

DataAnimEnemyByTypeOfWave::DataAnimEnemyByTypeOfWave(const DataAnimEnemyBasic& catalogue, const Data& formations) {
    // Formation numbers start at 1 and index this list directly, so entry 0 is a blank. Its
    // pattern is empty and must not reach `Deal`, which would divide by zero.
    SetAnimEnemyByTypeOfWave.emplace_back();
    for (const auto& [number, entry] : formations.Members()) {
        // The size is the next number due, so the members have to run "1", "2", "3" without a gap.
        if (number != std::to_string(SetAnimEnemyByTypeOfWave.size())) entry.Fail("is out of order");
        const auto pattern = entry["pattern"].As<std::vector<std::string>>();
        const auto isDigits = [](const std::string& word) {
            return !word.empty() && word.find_first_not_of("0123456789") == std::string::npos;
        };
        // `Deal` subtracts '0' from each character and divides by the length of the word, hence
        // digits only and no empty words.
        if (pattern.empty() || !std::ranges::all_of(pattern, isDigits)) entry["pattern"].Fail("needs words of digits");
        SetAnimEnemyByTypeOfWave.push_back({pattern, catalogue.Looks(entry["looks"])});
    }
}

DataAnimEnemyByLevelCampaign::DataAnimEnemyByLevelCampaign(const DataAnimEnemyBasic& catalogue, const Data& levels) {
    for (const Data& level : levels.Items()) {
        EachLevel& waves = listLevel.emplace_back();
        std::vector<int>& singles = singleGroups.emplace_back();
        for (const Data& wave : level["waves"].Items()) {
            // Every wave gets an entry here and in `singles`, even one without looks, so that both
            // lists can be indexed by the wave's number.
            XEPCHUAN& looks = waves.listWave.emplace_back();
            singles.push_back(wave.Get("soluongType30", 0));
            if (!wave.Has("looks")) continue;
            // A wave without a formation gets 0, which `DeriveEachEnemy` skips.
            looks.typeOfWave = wave.Get("formation", 0);
            looks.CachXepEnemy = catalogue.Looks(wave["looks"]);
            looks.SetToMeteorite = looks.CachXepEnemy.front();
        }
    }
}

void DataAnimEnemyByLevelCampaign::OnCreate() { DeriveEachEnemy(); }

// A unit's record is the look that falls to its group and place when the wave's looks are dealt out over the groups
// the way the spawner deals them.
void DataAnimEnemyByLevelCampaign::DeriveEachEnemy() {
    // Starting from an empty list lets this run again without doubling the records.
    listAllWaveOfLevels.clear();
    for (int level = 0; level < std::ssize(listLevel); ++level) {
        AllWaveOfLevel& records = listAllWaveOfLevels.emplace_back();
        records.idLevel = level;
        for (int wave = 0; wave < std::ssize(listLevel[level].listWave); ++wave) {
            const XEPCHUAN& looks = listLevel[level].listWave[wave];
            // Added before the checks below, so a skipped wave still has its place in the list,
            // with no groups.
            EachWave& record = records.listAllWaveOfLevel.emplace_back();
            record.idWave = wave;
            record.typeOfWave = looks.typeOfWave;
            // The number indexes both the formations' patterns and `countenemy`, so it has to lie
            // within both.
            if (looks.CachXepEnemy.empty() || looks.typeOfWave <= 0 ||
                looks.typeOfWave >= std::ssize(dataAnimEnemyByTypeOfWave->SetAnimEnemyByTypeOfWave) ||
                looks.typeOfWave >= std::ssize(infoWave->countenemy))
                continue;

            // A number above 0 replaces the formation's groups with one group of that size, which
            // wears only the first of the wave's looks.
            const int single = singleGroups[level][wave];
            const std::vector<int> groups =
                single > 0 ? std::vector{single} : infoWave->countenemy[looks.typeOfWave].groupEnemy;
            const XEP& formation = dataAnimEnemyByTypeOfWave->SetAnimEnemyByTypeOfWave[looks.typeOfWave];
            // All groups get their full size first, because the slots below are written by index.
            // `Deal` hands out each place of each group exactly once, so every record is filled.
            record.listEachGroupEnemyOfWave.resize(groups.size());
            for (int group = 0; group < std::ssize(groups); ++group)
                record.listEachGroupEnemyOfWave[group].listInfoAnimEnemies.resize(groups[group]);
            const auto slots =
                formation.Deal(single > 0 ? std::vector{looks.CachXepEnemy.front()} : looks.CachXepEnemy, groups);
            for (const Point_Instantiate& slot : slots) {
                const InfoAnimEnemy numbers = dataAnimEnemyBasic->Numbers(slot);
                for (std::size_t j = 0; j < slot.x.size(); ++j)
                    record.listEachGroupEnemyOfWave[slot.y[j]].listInfoAnimEnemies[slot.x[j]] = numbers;
            }
        }
    }
}

// Null for any number out of range, and for units of waves that were skipped. The pointer leads
// into the derived table and is no longer valid once `DeriveEachEnemy` runs again.
const InfoAnimEnemy* DataAnimEnemyByLevelCampaign::FindEnemy(int level, int wave, int group, int place) const {
    const auto within = [](int index, const auto& list) { return index >= 0 && index < std::ssize(list); };
    if (!within(level, listAllWaveOfLevels)) return nullptr;
    const auto& waves = listAllWaveOfLevels[level].listAllWaveOfLevel;
    if (!within(wave, waves)) return nullptr;
    const auto& groups = waves[wave].listEachGroupEnemyOfWave;
    if (!within(group, groups)) return nullptr;
    const auto& units = groups[group].listInfoAnimEnemies;
    return within(place, units) ? &units[place] : nullptr;
}

const XEPCHUAN* DataAnimEnemyByLevelCampaign::Find(int level, int wave) const {
    // Only numbers that are too large give null here. A negative one passes the comparisons and
    // makes `at` throw, unlike in `FindEnemy`.
    if (level >= std::ssize(listLevel) || wave >= std::ssize(listLevel.at(level).listWave)) return nullptr;
    const XEPCHUAN& looks = listLevel[level].listWave.at(wave);
    return looks.CachXepEnemy.empty() ? nullptr : &looks;
}

}  // namespace hf
