/*
 * Enters gameplay for each test and checks the tables that the running game holds, so the rules
 * meet the same records the waves are built from. CheckTable walks the levels of a table, and the
 * overloads of Check choose the rules by the type of the record, with CheckFormation shared by
 * level and endless formations. The other tests cover what the campaign must show, the endless
 * tiers, the difficulty factors, the looks and the units that wait out of view. Failures are
 * labelled with the field or place in the table, since one test goes through many records.
 */
#include <fmt/format.h>

#include <set>

#include "core/texts/PopupPaper.h"
#include "engine/base/Data.h"
#include "engine/contacts/Collider.h"
#include "engine/contacts/Contacts.h"
#include "engine/rig/Rig.h"
#include "session/Tags.h"
#include "session/drops/ManageSpawPresent.h"
#include "session/units/DestroyAfterTime.h"
#include "session/units/Done_DestroyByContact.h"
#include "support/GameTest.h"
#include "waves/DataEndlessLevel.h"
#include "waves/InfoWave.h"
#include "waves/InstantiateMeteorite.h"
#include "waves/WaveBuilder.h"
#include "waves/WaveManager.h"
#include "waves/levels/DataLevel.h"
#include "waves/levels/ImportXMLTest.h"
#include "waves/levels/Level_Of_Difficulty.h"
#include "waves/looks/EnemyLooks.h"

// The rules that the game's own tables must keep, or a wave would stall or be unfair.
namespace hf {
namespace {

using Level = DataLevel::InfoLevel;

// Values of TypeOfWave that must not be combined with istrung.
const std::set<int> kLoopingFormations{4, 5, 6, 7, 12, 28, 49};
// The first two are values of TypeOfWave, the last one of typeOption. kScatter is also an index
// into the spawner's countenemy.
constexpr int kScatter = 9, kTurningCircle = 35, kArrowDives = 3;

class LevelData : public GameTest {
protected:
    // The order matters: WaveManager::Current is read only once gameplay is entered, and the tests
    // wait for the first wave. If the wave doesn't come, the failed ASSERT here keeps the test
    // body from running.
    void SetUp() override {
        GameTest::SetUp();
        EnterGameplay();
        waves = WaveManager::Current;
        spawner = waves->infoWave;
        ASSERT_TRUE(RunUntil([&] { return waves->noOfWaveOfThisLevel == 1; }));
    }

    // What the formation records of every mode must keep.
    void CheckFormation(const auto& wave) const {
        // A failed ASSERT leaves only this function, so the caller still goes on with its own
        // checks of the same wave.
        ASSERT_TRUE(waves->Formation(wave.TypeOfWave)) << "TypeOfWave";
        EXPECT_GT(wave.health, 0) << "health";
        // Speeds are negative, so this upper limit sets the slowest one: -0.6 passes and -0.5
        // fails.
        EXPECT_LE(wave.veloboom.speed, -0.6f) << "veloboom.speed";
        EXPECT_FALSE(wave.istrung && kLoopingFormations.contains(wave.TypeOfWave)) << "istrung: a chick is stranded";
        // This holds both ways: a flag without a count fails, and so does a count without the
        // flag.
        EXPECT_EQ(wave.isnhim, wave.soluonggai > 0) << "soluonggai";
        if (wave.findAndKill.isdanduoi == GunKind::kRays) {
            EXPECT_GT(wave.mutibullet.wayNum, 0) << "wayNum";
        }
        // The field has a different range for each formation. The heavy one needs 3 to 5; the
        // scatter takes 0, or from 6 up to the size of its first group; any other must leave it 0.
        // A scatter of 5 therefore fails.
        if (wave.TypeOfWave == InfoWave::kHeavyFormation) {
            EXPECT_TRUE(wave.soluongType30 >= 3 && wave.soluongType30 <= 5) << "soluongType30";
        } else if (wave.soluongType30 != 0) {
            EXPECT_EQ(wave.TypeOfWave, kScatter) << "soluongType30";
            EXPECT_GE(wave.soluongType30, 6) << "soluongType30";
            EXPECT_LE(wave.soluongType30, spawner->countenemy[kScatter].groupEnemy.at(0)) << "soluongType30";
        }
    }

    // For a wave with eggs the builder has to run first, because the health compared here is what
    // it leaves in the spawner, not a field of the record. Calling this check thus changes the
    // spawner.
    void Check(const Level::Basic& wave) const {
        CheckFormation(wave);
        if (wave.istrung) {
            WaveBuilder(*waves).ForLevel(wave);
            EXPECT_GT(spawner->health, spawner->HealthOfEgg) << "health: none is left for the chick";
            EXPECT_NE(wave.typeOption, kArrowDives) << "typeOption: a chick is stranded";
        }
        // Only option 0 of this formation has the limit.
        if (wave.TypeOfWave == kTurningCircle && wave.typeOption == 0) {
            EXPECT_LE(wave.timeRun, 1.f) << "timeRun: the circle drifts away";
        }
    }

    // The speed is divided by the largest scale, but never by less than 1, so a small scale
    // doesn't make a slow stream pass. With scaleMax 2, a speedy of -1.2 gives -0.6 and fails,
    // while -1.3 gives -0.65 and passes.
    static void Check(const Level::Meteorite& wave) {
        EXPECT_GT(wave.health, 0) << "health";
        EXPECT_GT(wave.fireRate, 0.f) << "fireRate";
        // Anything slower gets a lifetime that ends on the screen.
        EXPECT_LT(wave.speedy / std::max(wave.scaleMax, 1.f), -0.6f) << "speedy";
        // A stream of meteorites needs a scale above 0, and any other stream must not set one.
        EXPECT_EQ(wave.isMeteorite, wave.scaleMin > 0.f) << "scaleMin";
        EXPECT_TRUE(!wave.isTrung || wave.healthOfEgg > wave.health) << "healthOfEgg";
    }

    static void Check(const Level::BOSS& wave) {
        EXPECT_TRUE(wave.ID_BOSS >= 0 && wave.ID_BOSS < kBossCount) << "ID_BOSS";
        EXPECT_TRUE(wave.TypeOfWave == 0 || wave.TypeOfWave == InfoWave::kHeavyFormation) << "TypeOfWave";
    }

    // Basic is the record of the endless tiers and the try-out, a type apart from Level::Basic.
    // Its egg rule compares two fields of the record, so nothing has to be built first.
    void Check(const Basic& wave) const {
        CheckFormation(wave);
        EXPECT_LE(wave.TIME, 1.f) << "TIME";
        EXPECT_TRUE(!wave.istrung || wave.healthOfEgg > wave.health) << "HealthOfEgg";
    }

    void CheckTable(const DataLevel& table) const {
        int number = 0;
        for (const Level& level : table.infomationlevel) {
            ++number;
            // Being generic, the lambda is compiled once for each record type, which is how each
            // list reaches its own overload of Check. IDs count from 0, and the trace shows them
            // from 1.
            const auto checkAll = [&](const auto& records) {
                for (const auto& wave : records) {
                    SCOPED_TRACE(fmt::format("{}.json, level {}, wave {}", table.object.name, number, wave.ID + 1));
                    Check(wave);
                }
            };
            checkAll(level.basic);
            checkAll(level.meteorite);
            checkAll(level.Boss);
        }
    }

    Ref<WaveManager> waves;
    Ref<InfoWave> spawner;
};

TEST_F(LevelData, EveryWaveOfTheLevelTablesCanBePlayed) {
    for (const auto& table : {waves->dataLevelCampaign, waves->dataLevelBoss, waves->TESTLEVEL}) CheckTable(*table);
    for (const Level& level : waves->TESTLEVEL->infomationlevel) EXPECT_EQ(level.GetCountWave(), 1);
    // The index of a level in the boss table is the boss's ID, so the order of the table matters.
    for (int id = 0; id < kBossCount; ++id) {
        const Level& level = waves->dataLevelBoss->infomationlevel.at(id);
        EXPECT_EQ(level.GetCountWave(), 1);
        EXPECT_EQ(level.Boss.at(0).ID_BOSS, id);
    }
}

TEST_F(LevelData, TheCampaignShowsEverything) {
    const auto& levels = waves->dataLevelCampaign->infomationlevel;
    ASSERT_EQ(std::ssize(levels), kCampaignLevelCount);
    std::set<int> formations, bosses;
    std::set<std::string> rigs;
    for (int index = 0; index < kCampaignLevelCount; ++index) {
        for (const auto& wave : levels[index].Boss) bosses.insert(wave.ID_BOSS);
        for (const auto& wave : levels[index].basic) {
            formations.insert(wave.TypeOfWave);
            // Looks are found by the level's index and the wave's ID, both from 0. A wave added or
            // moved in the campaign needs its entry there too, and the ASSERT guards the use of
            // the pointer below.
            const XEPCHUAN* looks = spawner->setAnimEnemyByLevelCampaignByLevelCampaign->Find(index, wave.ID);
            ASSERT_TRUE(looks) << "campaign.json, level " << index + 1 << ", wave " << wave.ID + 1 << ": looks";
            for (const auto& look : looks->CachXepEnemy) rigs.insert(look.type_enemy);
        }
    }
    // Sets drop repeats, so these sizes count the different formations, bosses and rigs that the
    // campaign uses.
    EXPECT_EQ(std::ssize(formations), kFormationCount);
    EXPECT_EQ(std::ssize(bosses), kBossCount);
    EXPECT_EQ(rigs.size(), Data::Load("levels/looks.json")["kinds"].Members().size());

    // Every fourth level ends on the next boss: boss 0 at index 3, the fourth level, and boss 14
    // at index 59, the sixtieth. Its ID must be that of the last wave.
    for (int id = 0; id < 15; ++id) {
        const Level& level = levels[4 * id + 3];
        EXPECT_EQ(level.Boss.at(0).ID_BOSS, id);
        EXPECT_EQ(level.Boss.at(0).ID, level.GetCountWave() - 1) << "boss " << id << " closes its level";
    }
    for (const int index : {0, 2}) {
        const Level::BOSS& last = levels[index].Boss.at(0);
        EXPECT_TRUE(last.ID_BOSS >= kFirstMiniBoss && last.ID == levels[index].GetCountWave() - 1)
            << "campaign.json, level " << index + 1 << " ends on a mini-boss";
    }
    // Introductions count levels and waves from 1, hence both subtractions. Exactly one formation
    // must have that ID; a stream or a boss in that place doesn't count.
    for (const FighterIntroduction& gift : ManageSpawPresent::current->introductions) {
        EXPECT_EQ(std::ranges::count(levels.at(gift.Lv - 1).basic, gift.wave - 1, &Level::Basic::ID), 1)
            << "campaign.json, level " << gift.Lv << ", wave " << gift.wave << " introduces a fighter";
    }
}

TEST_F(LevelData, EveryEndlessAndTryOutWaveCanBePlayed) {
    // The tiers are indexed by their difficulty, 1 to 10, so index 0 is passed over.
    for (int number = 1; number <= 10; ++number) {
        SCOPED_TRACE(fmt::format("InfomationLevel.xml, tier {}", number));
        const InfoLevel& tier = DataEndlessLevel::Current->arrFillterLevelByDifficulty[number];
        EXPECT_GE(tier.GetWaveEachLv(), DataEndlessLevel::kWavesPerTier);
        for (const EndlessWave* wave : tier.All())
            EXPECT_TRUE(PopupPaper::Current->LanguageCurrent.Find(wave->Name)) << "Name " << wave->Name;
        for (const auto& wave : tier.basic) {
            SCOPED_TRACE(fmt::format("formation {}", wave->TypeOfWave));
            Check(*wave);
        }
        for (const auto& wave : tier.Boss) {
            EXPECT_LE(wave->ID_BOSS, 20) << "ID_BOSS";
            // Bosses below kFirstMiniBoss may have a capdo up to 2, the others up to 5.
            EXPECT_LT(wave->capdo, wave->ID_BOSS < kFirstMiniBoss ? 3 : 6) << "Elements";
        }
    }
    int place = 0;
    for (const auto& wave : waves->Xml_TestFighter->infomationlevel.at(0).basic) {
        SCOPED_TRACE(fmt::format("TryOut.xml, wave {}", place + 1));
        // IDs must run 0, 1, 2 and so on in the order of the file. The trace is made before place
        // moves on, so it shows the right wave.
        EXPECT_EQ(wave->ID, place++);
        Check(*wave);
    }
}

TEST_F(LevelData, NoDifficultyFactorIsZero) {
    for (const EachDifficulty& row : Level_Of_Difficulty::Curent->eachDifficulty) {
        const DifficultyBasic& b = row.difficultyBasic;
        const DifficultyMeteorite& m = row.difficultyMeteorite;
        // The smallest factor stands for them all, so a failure tells the row but not which factor
        // it was. A new factor must be added to this list to be checked.
        EXPECT_GT(std::min({b.soluonggai, b.waveNum, b.bulletSpeed, b.giancach, b.waitForFly, b.timespace, b.health,
                            b.score, b.voloboom_max, b.delay, b.fireRate, m.health, m.fireRate, m.kmin, m.kmax,
                            m.speedy, m.veloboom_max, m.veloboom_speed}),
                  0.f)
            << "Info_Difficulty.xml, row " << row.difficultyBoss.dokhoBoss;
    }
}

TEST_F(LevelData, EveryKindWearsEverySkinAndRecoversFromAFlinch) {
    const Data catalogue = Data::Load("levels/looks.json");
    // One rig wears each look in turn, so every change also starts from what the look before it
    // left on.
    Rig& rig = Scene::Root().AddChild("Model").Add<Rig>();
    for (const auto& [kind, rigName] : catalogue["kinds"].Members()) {
        Point_Instantiate look;
        look.type_enemy = rigName.String();
        for (const auto& [skin, explosion] : catalogue["skins"].Members()) {
            look.mySkinName = skin;
            look.PutOn(rig);
            EXPECT_TRUE(spawner->ExplosionRecicle.at(explosion.Int())) << skin;
        }
        // Nothing here asks for "idle" again: within 0.4 seconds the rig has to return to it by
        // itself.
        rig.Play("idle2", true);
        Engine::Run(0.4f);
        EXPECT_EQ(rig.Animation(), "idle") << kind;
    }
}

TEST_F(LevelData, UnitsWaitUnseenAndUnharmedAndStreamsRunOut) {
    EXPECT_LE(spawner->TIME, 1.f);
    // Ten units are in view from bottom to top, so anchors above 5.6 lie beyond the upper edge.
    for (const Ref<Object>& anchor : spawner->groupenemy) EXPECT_GT(anchor->Position().y, 5.6f);
    // Formations park their units, and let them dive, anywhere in this box.
    for (const Collider* collider : Contacts::OverlapBox({}, {21.f, 21.f}, 0.f, ~LayerMask{}))
        EXPECT_NE(collider->object.tag, Tag::kDestroy) << collider->Describe();

    // Each recipe is really instantiated, because both conditions concern the finished unit: it
    // must have its movement and the component that ends it after a time.
    for (const auto& recipe : waves->instantiateMeteoriteControll->DoneEnemy) {
        const Done_DestroyByContact& unit = recipe.Instantiate();
        EXPECT_TRUE(unit.moveIn && unit.object.Find<DestroyAfterTime>()) << unit.Describe();
    }
}

}  // namespace
}  // namespace hf
