#include "app/TableCheck.h"

#include <fmt/format.h>

#include <map>

#include "bosses/BossCatalogue.h"
#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIHome.h"
#include "core/screens/ManagerUIIngame.h"
#include "core/texts/LanguageSheet.h"
#include "engine/base/Data.h"
#include "engine/base/Random.h"
#include "engine/rig/RigData.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "meta/boxes/BoxBag.h"
#include "meta/calendar/Calendar.h"
#include "meta/fighters/FighterRules.h"
#include "meta/quests/Goal.h"
#include "meta/skins/Skin.h"
#include "meta/vip/VipStatic.h"
#include "meta/wheel/WheelPrizes.h"
#include "scenes/Assemblies.h"
#include "scenes/Stage.h"
#include "scenes/bosses/BossTemplates.h"
#include "scenes/fighter/Guns.h"
#include "scenes/session/Effects.h"
#include "services/packs/Pack.h"
#include "services/remote/RemoteConfigManager.h"
#include "services/screens/HouseAdViews.h"
#include "session/Done_GameController.h"
#include "session/drops/ManageSpawPresent.h"
#include "session/fighter/FighterData.h"
#include "session/guns/BulletGun.h"
#include "session/guns/FighterShoot4.h"
#include "session/guns/FighterShoot7.h"
#include "session/results/InfoGiftDailyChalenger.h"
#include "waves/levels/EndlessFile.h"
#include "waves/levels/LevelFile.h"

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
        {"fighters/shop.json", ReadFighterShop},
        {"daily_rewards.json", [] { InfoGiftDailyChalenger::ReadTables(); }},
        {"services/tips.json", [] { TipCard::Tips(); }},
    };
    for (const auto& [path, read] : readers) {
        read();
        Data::Load(path).RefuseUnread();
    }
    for (const std::string& path : Data::List("rigs")) {
        RigData::Named(std::string_view(path).substr(5, path.size() - 10));
        Data::Load(path).RefuseUnread();
    }
    for (int boss = 0; boss < kBossCount; ++boss) BossById(boss);
    // The built-in remote configuration has a reader of its own, which refuses what it does not know.
    RemoteConfigData::RangeOf("");
}

// The endless levels; the wave assembly reads the other two XML tables, the try-out levels and the difficulties.
void CheckXmlTables() { LoadEndlessLevels("InfomationLevel"); }

// Every sheet, for a switch of language finds no broken one; the two that the player chooses between must hold the
// same keys, or the texts would stop short of releasing the loading cover.
void CheckSheets() {
    std::map<std::string, LanguageSheet, std::less<>> sheets;
    for (const std::string& path : Data::List("Xml/PAPER")) {
        const std::string_view name = std::string_view(path).substr(10, path.size() - 14);
        if (path.ends_with(".xml")) sheets.emplace(name, LanguageSheet::Load(name));
    }
    // One that is missing is reported as the game would find it.
    const auto sheet = [&sheets](LanguageChoose language) -> const LanguageSheet& {
        const std::string_view name = NameOf(language);
        const auto found = sheets.find(name);
        return found != sheets.end() ? found->second : sheets.emplace(name, LanguageSheet::Load(name)).first->second;
    };
    const LanguageSheet &english = sheet(LanguageChoose::paperEN), &vietnamese = sheet(LanguageChoose::paperVI);
    for (const auto& [one, other] : {std::pair{&english, &vietnamese}, {&vietnamese, &english}}) {
        for (const auto& [key, text] : one->Entries()) (*other)[key];
    }
}

}  // namespace

void CheckTableFiles() {
    // Any JSON file: its syntax, and no number beyond the game's.
    for (const std::string& path : Data::List("")) {
        if (path.ends_with(".json")) Data::Load(path).RefuseHugeNumbers();
    }
    CheckWholeTables();
    CheckXmlTables();
    CheckSheets();
}

// The tables that a scene reads while it puts its objects together, read by the same assemblies, on objects that are
// set aside, inactive, so that no hook of theirs runs, and thrown away after. Each assembly reads the whole of its
// table, so that what none reached is unknown.
void CheckAssembledTables() {
    // Some assemblies draw at random; the run goes on as if none had been made here.
    const RandomStream game = Random::game, looks = Random::looks;
    Object& aside = Scene::Root().AddChild("TableCheck").SetActive(false);
    Stage stage{TypeScene::GameplayScene, aside, aside.AddChild("Screens")};
    stage.shared = aside.AddChild("SharedScreens").Add<ManageUIAllScene>();
    stage.ingame = aside.AddChild("SessionScreens").Add<ManagerUIIngame>();
    stage.home = aside.AddChild("HomeScreens").Add<ManagerUIHome>();
    stage.controller = aside.AddChild("Session").Add<Done_GameController>();
    AddSound(stage);
    AddFormMiniShop(stage);
    AddBackgrounds(stage);
    AddDrops(stage);
    AddWaves(stage);
    AddBosses(stage);
    // What is made only when play asks for it.
    const auto make = [&aside](const auto& recipe) -> Object& {
        return Template<Object>(recipe).Instantiate({}, 0.f, &aside);
    };
    const ManageSpawPresent& drops = *stage.ingame->manageSpawPresent;
    for (const auto& present : drops.typePresent) make(present);
    make(drops.GoldOrChickenLeg);
    make(drops.GemEfect);
    make(drops.atomBoom);
    for (int fighter = 0; fighter < kFighterCount; ++fighter) {
        const Object& gun = make(GunTemplate(fighter));
        if (const auto* shots = gun.Find<BulletGun>()) make(shots->prefab);
        if (const auto* four = gun.Find<FighterShoot4>()) {
            make(four->prefabFindEnemy);
            make(four->prefabInstanVipInstant);
        }
        if (const auto* seven = gun.Find<FighterShoot7>()) make(seven->prefab2);
    }
    for (int boss = 0; boss < kBossCount; ++boss) make(BossTemplate(boss));
    for (const auto& [name, bursts] : Data::Load("session/effects.json").Members()) make(EffectTemplate(name));
    aside.Destroy();
    Random::game = game;
    Random::looks = looks;
    for (const char* path :
         {"sounds.json", "backgrounds.json", "session/drops.json", "levels/spawner.json", "levels/looks.json",
          "levels/styles.json", "fighters/guns.json", "levels/campaign.json", "levels/boss_levels.json",
          "levels/designed.json", "session/effects.json", "pre_level.json"}) {
        Data::Load(path).RefuseUnread();
    }
    for (int boss = 0; boss < kBossCount; ++boss) BossById(boss).File().RefuseUnread();
}

}  // namespace hf
