/*
 * Checks how level tables are read, written and drawn from, using small texts for the exact rules
 * and the game's own files for whole tables. JSON goes through ReadLevels together with the
 * styles, and XML through DataLevel or ParseEndlessLevels. DataEndlessLevel then sorts its waves
 * into tiers by difficulty and draws a run from them. The helpers put these components under the
 * scene's root, and a wrong input is expected to surface as a DataError.
 */
#include <fstream>
#include <set>

#include "core/state/ClassPlayerPreft.h"
#include "engine/base/Data.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"
#include "waves/DataEndlessLevel.h"
#include "waves/levels/EndlessFile.h"
#include "waves/levels/LevelFile.h"

namespace hf {
namespace {

using LevelTables = EngineTest;

constexpr const char* kStyles = R"({
    "ramp": [0.5, 1],
    "defaults": {"all": {"xacSuatRaQua": 12}, "formation": {"timeRun": 0.9}, "stream": {}, "boss": {}},
    "paces": {"calm": {"veloboom": {"speed": -2, "max": 50}}},
    "streams": {"clutch": {"isTrung": true, "veloboom": {"max": 10}}},
    "styles": {"volley": {"timeRun": 2, "veloboom": {"isall": true, "max": 80}}}})";

// Wraps the waves in a single level, so callers take element 0.
std::vector<DataLevel::InfoLevel> LevelOf(const std::string& waves) {
    return ReadLevels(Data::Parse(R"([{"health": 100, "pace": "calm", "waves": [)" + waves + "]}]", "test.json"),
                      Data::Parse(kStyles, "styles.json"));
}

// Only a DataError is caught; any other exception escapes and fails the test. The text for no
// error contains none of the places looked for.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const DataError& error) {
        return error.what();
    }
    return "no error";
}

// Changes the first match only. If there is none, replace throws, so a test can't go on with an
// unchanged text.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

DataLevel& CampaignTable() {
    auto& table = Scene::Root().AddChild("Table").Add<DataLevel>();
    table.infomationlevel = ReadLevels(Data::Load("levels/campaign.json"), Data::Load("levels/styles.json"));
    return table;
}

// The levels are handed over while the object is being built, before Current is read.
DataEndlessLevel& PoolOf(std::vector<InfoLevel> levels) {
    Scene::Root().BuildChild("Pool", [&](Object& root) { root.Add<DataEndlessLevel>().infomationlevel = levels; });
    return *DataEndlessLevel::Current;
}

TEST_F(LevelTables, LaterLayersChangeOnlyWhatTheyName) {
    const auto level = LevelOf(R"({"stream": "clutch"}, {"boss": 7},
                                  {"formation": 3, "with": ["volley"], "tough": 2, "timeRun": 3})")[0];
    // The formation is the third wave but the first of its kind, so its ID is 2 and its index 0.
    // Its health is 100 times 1, the end of the ramp, times tough 2, which makes 200. timeRun goes
    // from 0.9 to 2 to 3 as the layers follow, while the speed of -2 survives because the style
    // doesn't name it.
    const auto& formation = level.basic.at(0);
    EXPECT_EQ(formation.ID, 2);
    EXPECT_EQ(formation.health, 200);
    EXPECT_EQ(formation.timeRun, 3.f);
    EXPECT_EQ(formation.veloboom.max, 80);
    EXPECT_EQ(formation.veloboom.speed, -2.f);
    EXPECT_EQ(formation.xacSuatRaQua, 12.f);
    // The stream comes first, where the ramp is 0.5, so 100 becomes 50.
    EXPECT_EQ(level.meteorite.at(0).health, 50);
    EXPECT_EQ(level.meteorite.at(0).healthOfEgg, 100);
    EXPECT_EQ(level.Boss.at(0).ID, 1);
}

TEST_F(LevelTables, AMistakeIsReportedWithItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"formation": 1, "veloboom": {"sped": 1}})", "waves[0].veloboom.sped"},
        {R"({"formation": 1, "with": ["nothing"]})", "waves[0].with[0]"},
        {R"({"boss": 1}, {"formation": 1, "health": "many"})", "waves[1].health"},
        {R"({"formation": 1, "mypresent": [1, 2]})", "waves[0].mypresent"},
    };
    for (const auto& [waves, place] : cases) {
        const std::string error = ErrorOf([text = waves] { LevelOf(text); });
        EXPECT_NE(error.find(place), std::string::npos) << error;
    }
}

TEST_F(LevelTables, TheXmlFormComesBackWholeAndABadFileChangesNothing) {
    const TempFolder folder;
    DataLevel& table = CampaignTable();
    // The text makes the whole trip: CreateXML writes it to the file, and LoadXML reads it back.
    // The three fields must be set before either call.
    const auto load = [&](const std::string& text) {
        table._data = text;
        table._FileLocation = folder.path;
        table._FileName = "table.xml";
        table.CreateXML();
        table.LoadXML();
    };
    const auto exported = [&] {
        table.Set();
        return table._data;
    };
    const std::string whole = exported();
    // With the table emptied, only the import can bring the levels back.
    table.infomationlevel.clear();
    load(whole);
    EXPECT_TRUE(std::filesystem::exists(folder.path / "table.xml"));
    EXPECT_TRUE(exported() == whole);

    // An empty text is accepted, and the other two throw. The comparison at the end covers all
    // three: none may leave the table partly replaced.
    load("");
    EXPECT_THROW(load(whole.substr(0, whole.size() / 2)), DataError);
    const std::string error = ErrorOf([&] { load(Replaced(whole, "<ID_BOSS>", "<ID_BOSS>x")); });
    EXPECT_NE(error.find("InfoLevel[0]/Boss/BOSS[0]/ID_BOSS"), std::string::npos) << error;
    EXPECT_TRUE(exported() == whole);
}

TEST_F(LevelTables, TheToolsClampGunsAndLineTheFormationsUp) {
    DataLevel& table = CampaignTable();
    auto& wave = table.infomationlevel[2].basic[0];
    wave.veloboom.speed = 0.5f;
    wave.mutibullet.giancach = 25.f;
    table.infomationlevel[2].basic[1].veloboom.speed = -3.f;
    // The wave is held by reference across both calls, so the tools have to edit it in place. A
    // speed of 0.5 is brought to -0.1 and a giancach of 25 to 20, while -3 is within range and
    // stays.
    table.SetBien();
    table.SetLvTest();
    EXPECT_EQ(wave.veloboom.speed, -0.1f);
    EXPECT_EQ(wave.mutibullet.giancach, 20.f);
    EXPECT_EQ(table.infomationlevel[2].basic[1].veloboom.speed, -3.f);
    // The level at index 2 comes out with formation 3.
    EXPECT_EQ(wave.TypeOfWave, 3);
}

TEST_F(LevelTables, TheEndlessImportClampsGunsAndRefusesBadValues) {
    const std::string text = Data::ReadText("levels/TryOut.xml");
    const auto first = [&](const char* from, const char* to) {
        // The wave is returned as a copy, since the parsed levels are temporary. The replaced text
        // must belong to the first wave, the only one looked at.
        return *ParseEndlessLevels(Replaced(text, from, to), "test.xml").at(0).basic.at(0);
    };
    EXPECT_EQ(first(" Speed=\"-2", " Speed=\"-20").veloboom.speed, -10.f);
    EXPECT_EQ(first("Bulletnum=\"3", "Bulletnum=\"30").mutibullet.bulletnum, 15);
    EXPECT_THROW(first(" Health=\"", " Health=\"x"), DataError);
    EXPECT_THROW(first(" q4=", " q44="), DataError);
}

TEST_F(LevelTables, EveryDrawHasOneWaveForEachPlaceInTheOrderOfTheTiers) {
    DataEndlessLevel& pool = PoolOf(LoadEndlessLevels(DataEndlessLevel::info));
    EXPECT_FALSE(ClassPlayerPreft::typePlay.Exists());
    // Waves are told apart by their address, which works only while each draw points to the pool's
    // own waves.
    std::set<const EndlessWave*> openers;
    for (int draw = 0; draw < 40; ++draw, pool.XepRanDom()) {
        std::set<int> places;
        for (const EndlessWave* wave : pool.infoLevelRandom.All()) {
            places.insert(wave->ID);
            // Each tier fills five places: IDs 0 to 4 are of difficulty 1, and 45 to 49 of
            // difficulty 10.
            ASSERT_EQ(wave->ID / 5 + 1, wave->Difficulty);
            if (wave->ID == 0) openers.insert(wave);
        }
        // Fifty different places among fifty waves leave no gap and no repeat.
        ASSERT_EQ(places.size(), 50u);
        ASSERT_EQ(pool.infoLevelRandom.GetWaveEachLv(), 50);
    }
    // Every wave of the first tier must have opened a draw at least once, so a much larger tier
    // would need more than 40 draws.
    EXPECT_EQ(std::ssize(openers), pool.arrFillterLevelByDifficulty[1].GetWaveEachLv());
}

TEST_F(LevelTables, AnImportReplacesTheTableButNotTheTiers) {
    DataEndlessLevel& pool = PoolOf({});
    pool.ReadXML();
    // The engine runs for a moment before the imported table is read. The tiers stay empty until
    // BeforSetRandom sorts the waves.
    Engine::Run(0.2f);
    EXPECT_EQ(pool.infomationlevel.at(3).basic.at(2)->ID, 2);
    EXPECT_EQ(pool.arrFillterLevelByDifficulty[4].GetWaveEachLv(), 0);

    // There is no tier 11, so this wave drops out and tier 4, filled from index 3, ends up one
    // short.
    pool.infomationlevel[3].basic[0]->Difficulty = 11;
    pool.BeforSetRandom();
    EXPECT_EQ(pool.arrFillterLevelByDifficulty[4].GetWaveEachLv(), pool.infomationlevel[3].GetWaveEachLv() - 1);
    EXPECT_EQ(ClassPlayerPreft::typePlay.Get(), PlayType::kEndless);
}

}  // namespace
}  // namespace hf
