#include "waves/looks/EnemyLooks.h"

#include <algorithm>

#include "engine/base/Data.h"

namespace hf {

DataAnimEnemyBasic::DataAnimEnemyBasic(const Data& catalogue) {
    for (const auto& [name, rig] : catalogue["kinds"].Members()) listAnimEnemyDatas.push_back({name, rig.String()});
    for (const auto& [name, explosion] : catalogue["skins"].Members()) skinEnemy.emplace_back(name, explosion.Int());
}

Point_Instantiate DataAnimEnemyBasic::Look(const Data& name) const {
    const std::string text = name.String();
    const std::size_t dot = text.find('.');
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
    if (names.Size() == 0) names.Fail("needs a look");
    std::vector<Point_Instantiate> looks;
    for (const Data& name : names.Items()) looks.push_back(Look(name));
    return looks;
}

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
    SetAnimEnemyByTypeOfWave.emplace_back();
    for (const auto& [number, entry] : formations.Members()) {
        if (number != std::to_string(SetAnimEnemyByTypeOfWave.size())) entry.Fail("is out of order");
        const auto pattern = entry["pattern"].As<std::vector<std::string>>();
        const auto isDigits = [](const std::string& word) {
            return !word.empty() && word.find_first_not_of("0123456789") == std::string::npos;
        };
        if (pattern.empty() || !std::ranges::all_of(pattern, isDigits)) entry["pattern"].Fail("needs words of digits");
        SetAnimEnemyByTypeOfWave.push_back({pattern, catalogue.Looks(entry["looks"])});
    }
}

DataAnimEnemyByLevelCampaign::DataAnimEnemyByLevelCampaign(const DataAnimEnemyBasic& catalogue, const Data& levels) {
    for (const Data& level : levels.Items()) {
        EachLevel& waves = listLevel.emplace_back();
        for (const Data& wave : level["waves"].Items()) {
            XEPCHUAN& looks = waves.listWave.emplace_back();
            if (!wave.Has("looks")) continue;
            looks.typeOfWave = wave.Get("formation", 0);
            looks.CachXepEnemy = catalogue.Looks(wave["looks"]);
            looks.SetToMeteorite = looks.CachXepEnemy.front();
        }
    }
}

const XEPCHUAN* DataAnimEnemyByLevelCampaign::Find(int level, int wave) const {
    if (level >= std::ssize(listLevel) || wave >= std::ssize(listLevel.at(level).listWave)) return nullptr;
    const XEPCHUAN& looks = listLevel[level].listWave.at(wave);
    return looks.CachXepEnemy.empty() ? nullptr : &looks;
}

}  // namespace hf
