#include "app/TableCheck.h"

#include <fmt/format.h>

#include "bosses/BossCatalogue.h"
#include "core/texts/LanguageSheet.h"
#include "engine/base/Data.h"
#include "engine/rig/RigData.h"
#include "meta/boxes/BoxBag.h"
#include "meta/calendar/Calendar.h"
#include "meta/quests/Goal.h"
#include "meta/skins/Skin.h"
#include "meta/vip/VipStatic.h"
#include "meta/wheel/WheelPrizes.h"
#include "services/packs/Pack.h"
#include "session/fighter/FighterData.h"
#include "waves/levels/EndlessFile.h"
#include "waves/levels/LevelFile.h"
#include "waves/levels/Level_Of_Difficulty.h"

namespace hf {
namespace {

// Each JSON table, read whole by the reader beside it; after it, a member that the reader never reached is unknown.
void CheckWholeTables() {
    const std::pair<const char*, void (*)()> readers[] = {
        {"fighters/fighters.json", [] { FighterData::Records(); }},
        {"services/packs.json", [] { Pack::All(); }},
        {"shop/wheel.json", [] { WheelPrizes::Slices(); }},
        {"shop/skins.json", [] { Skin::All(); }},
        {"shop/vip.json", [] { VipStatic::LevelAt(0); }},
        {"prizes/boxes.json",
         [] {
             BoxKind::All();
             BoxKind::tenPhanThuong();
         }},
        {"prizes/goals.json",
         [] {
             Goal::Achievements();
             Goal::MainTasks();
             Goal::DailyTasks();
         }},
        {"prizes/calendar.json", [] { Calendar::GiftsOf(0); }},
    };
    for (const auto& [path, read] : readers) {
        read();
        Data::Load(path).RefuseUnread();
    }
    // The level reader refuses unknown fields itself; the enemies' looks in them are read by another.
    for (const char* name : {"campaign", "boss_levels", "designed"}) {
        ReadLevels(Data::Load(fmt::format("levels/{}.json", name)), Data::Load("levels/styles.json"));
    }
    for (const std::string& path : Data::List("rigs")) {
        RigData::Named(std::string_view(path).substr(5, path.size() - 10));
        Data::Load(path).RefuseUnread();
    }
    for (int boss = 0; boss < kBossCount; ++boss) BossById(boss);
}

void CheckXmlTables() {
    LoadEndlessLevels("InfomationLevel");
    LoadEndlessLevels("TryOut");
    Level_Of_Difficulty::ReadFile();
}

// Every sheet, for a switch of language finds no broken one; the two that the player chooses between must hold the
// same keys, or the texts would stop short of releasing the loading cover.
void CheckSheets() {
    for (const std::string& path : Data::List("Xml/PAPER")) {
        if (path.ends_with(".xml")) LanguageSheet::Load(std::string_view(path).substr(10, path.size() - 14));
    }
    const LanguageSheet english = LanguageSheet::Load(NameOf(LanguageChoose::paperEN));
    const LanguageSheet vietnamese = LanguageSheet::Load(NameOf(LanguageChoose::paperVI));
    for (const auto& [one, other] : {std::pair{&english, &vietnamese}, {&vietnamese, &english}}) {
        for (const auto& [key, text] : one->Entries()) (*other)[key];
    }
}

}  // namespace

void CheckTables() {
    // Any JSON file: its syntax, and no number beyond the game's.
    for (const std::string& path : Data::List("")) {
        if (path.ends_with(".json")) Data::Load(path).RefuseHugeNumbers();
    }
    CheckWholeTables();
    CheckXmlTables();
    CheckSheets();
}

}  // namespace hf
