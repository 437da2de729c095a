/*
 * Builds the object tree that runs the enemy waves: a manager, a spawner for groups, a rock
 * stream, the level tables and the enemy looks. The parts are made first and then tied together by
 * references. `stage.controller` must exist beforehand, as its fighter is read here. `stage.waves`
 * is set at the end, so whatever writes through it, such as the wave title, has to be added later.
 */
#include "engine/base/Data.h"
#include "scenes/Assemblies.h"
#include "scenes/Stage.h"
#include "scenes/session/Units.h"
#include "session/Done_GameController.h"
#include "waves/InfoWave.h"
#include "waves/InstantiateMeteorite.h"
#include "waves/WaveManager.h"
#include "waves/levels/EndlessFile.h"
#include "waves/levels/ImportXMLTest.h"
#include "waves/levels/LevelFile.h"
#include "waves/levels/Level_Of_Difficulty.h"
#include "waves/looks/EnemyLooks.h"

namespace hf {
namespace {

DataLevel& AddLevelTable(Object& parent, const std::string& name) {
    auto& table = parent.AddChild(name).Add<DataLevel>();
    table.infomationlevel = ReadLevels(Data::Load("levels/" + name + ".json"), Data::Load("levels/styles.json"));
    // The "campaign" table is read from campaign.json yet carries the name campaign.xml, so code
    // that tells tables apart by this field has to use the .xml form.
    table._FileName = name + ".xml";
    return table;
}

void AddTables(Object& root, WaveManager& waves) {
    waves.dataLevelCampaign = AddLevelTable(root, "campaign");
    waves.dataLevelBoss = AddLevelTable(root, "boss_levels");
    waves.TESTLEVEL = AddLevelTable(root, "designed");
    waves.Xml_TestFighter = root.Add<ImportXMLTest>();
    waves.Xml_TestFighter->infomationlevel = LoadEndlessLevels("TryOut");
    root.Add<Level_Of_Difficulty>().Load();
}

void AddLooks(Object& root, InfoWave& spawner, InstantiateMeteorite& stream) {
    const Data looks = Data::Load("levels/looks.json");
    // The catalogue comes first, since both tables below are built on it and the stream's look is
    // taken from it.
    DataAnimEnemyBasic& catalogue = root.Add<DataAnimEnemyBasic>(looks);
    spawner._animEnemyData = catalogue;
    spawner._dataAnimEnemyByTypeOfWave = root.Add<DataAnimEnemyByTypeOfWave>(catalogue, looks["formations"]);
    auto& levels = root.Add<DataAnimEnemyByLevelCampaign>(catalogue, Data::Load("levels/campaign.json"));
    levels.dataAnimEnemyBasic = spawner._animEnemyData;
    levels.dataAnimEnemyByTypeOfWave = spawner._dataAnimEnemyByTypeOfWave;
    levels.infoWave = spawner;
    spawner.setAnimEnemyByLevelCampaignByLevelCampaign = levels;
    spawner.egg_example.type_enemy = looks["egg"].String();
    spawner.egg_example.mySkinName = "white";
    stream.SetColor = catalogue.Look(looks["stream"]);
}

InfoWave& AddSpawner(Object& root, const Data& values) {
    auto& spawner = root.AddChild("Spawner").Add<InfoWave>();
    spawner.Parent_of_group_enemy = root.AddChild("Groups");
    // The loop variable is a reference, so the new object lands in the spawner's own slot. The
    // anchors all start at one spot and share one name.
    for (Ref<Object>& anchor : spawner.groupenemy)
        anchor = spawner.Parent_of_group_enemy->AddChild("Group", values["anchor"].As<Vec2>());

    values.Require("TIME", spawner.TIME);
    values.Require("HealthOfEgg", spawner.HealthOfEgg);
    values.Require("timeTobeginFire", spawner.eggs.timeTobeginFire);
    values.Require("xacSuatRaBP", spawner.xacSuatRaBP);
    values.Require("Setdanduoi", spawner.Setdanduoi);
    spawner.eggs.israndom = true;
    return spawner;
}

InstantiateMeteorite& AddStream(Object& root, InfoWave& spawner) {
    auto& stream = root.AddChild("Stream").Add<InstantiateMeteorite>();
    stream.infoWave = spawner;
    stream.anh = {"rocks/rock0", "rocks/rock1", "rocks/rock2"};
    // Endless mode never sets this, and its hens are meant to come singly.
    stream.Electric = 0;
    return stream;
}

}  // namespace

void AddWaves(Stage& stage) {
    Object& root = stage.root.AddChild("Waves");
    auto& waves = root.Add<WaveManager>();
    InfoWave& spawner = AddSpawner(root, Data::Load("levels/spawner.json"));
    InstantiateMeteorite& stream = AddStream(root, spawner);
    AddTables(root, waves);
    AddLooks(root, spawner, stream);
    SupplyUnits(spawner, stream);

    waves.Controller = spawner.controller = stream.controller = stage.controller;
    // The fighter is taken at this moment; a later change of `controller->fighter` does not reach
    // these two members.
    spawner.Player = stream.player = stage.controller->fighter;
    waves.infoWave = spawner;
    waves.instantiateMeteoriteControll = stream;
    stage.waves = waves;
}

}  // namespace hf
