#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "formations/Type_Of_Wave.h"

namespace hf {

class BOSS;
class Controler_Alpha;
class DataEndlessLevel;
class DataLevel;
class Done_GameController;
class ImportXMLTest;
class InfoWave;
class InstantiateMeteorite;
class WaveBuilder;

// Directs a session: builds one wave at a time from its record, starts the wave's actors one after another, and calls
// the victory when the last wave is cleared.
class WaveManager : public Component {
public:
    enum class TypeWave { BasicWave, MeteoriteWave, BossWave };

    static inline Ref<WaveManager> Current;
    static constexpr int kEndlessWaves = 50;
    static constexpr float scaleEnemyBasic = 0.72f;
    // Seconds from one actor of a wave to the next.
    static constexpr float TIME_DELAY_METHOR = 1.f;

    Ref<Done_GameController> Controller;
    Ref<InfoWave> infoWave;
    Ref<InstantiateMeteorite> instantiateMeteoriteControll;
    Ref<Controler_Alpha> titleText;
    // By formation number; entry 0 stays empty.
    std::array<Ref<Type_Of_Wave>, kFormationCount + 1> formations;
    Ref<BOSS> boss;
    Ref<DataLevel> dataLevelCampaign, dataLevelBoss;
    // The designed levels.
    Ref<DataLevel> TESTLEVEL;
    Ref<ImportXMLTest> Xml_TestFighter;

    // How much faster the backgrounds scroll: it falls from 15 to 1 as a level starts.
    float speedBgrInCreedNewGame = 1.f;
    // The number of the current wave, from 1, and how many the level has.
    int noOfWaveOfThisLevel = 0;
    int countWaveOfThisLevel = 0;
    // The level's first wave has not ended yet.
    bool isFirst = false;

    void OnCreate() override;
    void OnUpdate() override;

    // Stops all that the last session left.
    void Default();
    // The ways into a session. Those of the level tables play the stored level index.
    void SetUpCampaign();
    void SetUpWaveBoss_TestBoss_Challenger();
    void SetWaveDesignLevel();
    void SetUpWaveEndL(DataEndlessLevel& pool);
    void SetWaveTestFighter();

    // A unit has left the live list: goes on if it was the last.
    void TruEnemy();
    // A stream is over, and none of its units is left.
    void SetNextWaveMeteorite();
    // Stops and drops the current wave's actors.
    void EndWave();
    // For trying things out: drops the current wave with its units, and starts the actors that `build` returns at once.
    void RunInstead(const std::function<std::vector<Ref<IMethorInGame>>(WaveBuilder&)>& build);

    // Absent for a number outside 1 to 50.
    Ref<Type_Of_Wave> Formation(int number) const;

private:
    void SetUpAllWaveOnLevel(const DataLevel& table);
    void SetUpWave(const DataLevel& table);
    void SetUpWaveEndless(const DataEndlessLevel& pool);
    void SetUpWaveFighter();
    template <class Level, class Build>
    void SetUpNextWave(const Level& level, Build build);
    void SetNextWaveInfoWave();
    void Advance(int cleared);

    void BeginWave(const std::vector<Ref<IMethorInGame>>& actors);
    // Starts the queued actors.
    void thuchien();
    Routine SpawInfomationLevel();
    void ShowParameter();
    Routine DelayShowParameterCampaign(float delay);

    // The current wave's actors, in the order they start.
    std::vector<Ref<IMethorInGame>> listMethor;
    RoutineHandle actorRoutine;
    TypeWave _typeWave = TypeWave::BasicWave;
    // The background's rush is dying down, and how far it has got.
    bool isMove = false;
    float t = 0.f;
};

}  // namespace hf
