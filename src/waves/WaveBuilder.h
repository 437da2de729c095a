#pragma once

#include <vector>

#include "session/IMethorInGame.h"
#include "waves/levels/DataLevel.h"
#include "waves/levels/EndlessRecords.h"

namespace hf {

class InfoWave;
class InstantiateMeteorite;
class WaveManager;

// Writes a wave's record into the spawners. Each operation returns the actors that follow the wave's title.
class WaveBuilder {
public:
    using Actors = std::vector<Ref<IMethorInGame>>;

    explicit WaveBuilder(WaveManager& waves);

    // The records of the level tables, for the stored level index and difficulty.
    Actors ForLevel(const DataLevel::InfoLevel::Basic& record);
    Actors ForLevel(const DataLevel::InfoLevel::Meteorite& record);
    Actors ForLevel(const DataLevel::InfoLevel::BOSS& record);

    Actors ForEndless(const Basic& record);
    Actors ForEndless(const Meteorite& record);
    Actors ForEndless(const BOSSEX& record);

    Actors ForTryOut(const Basic& record);
    Actors ForTryOut(const Meteorite& record) { return ForEndless(record); }
    Actors ForTryOut(const BOSSEX& record);

    // Unarmed hens in a formation, for trying it out.
    Actors SetUpParade(int formation);
    // One boss, or two in the heavy formation, at the difficulty that the spawner holds.
    Actors SetUpBoss(int id, int score, int formation);

private:
    void SetUpHens(int formation, int singleGroup);
    Actors SetUpUnscaled(const Basic& record);
    Actors WithFormation() const;

    WaveManager& waves;
    InfoWave& spawner;
    InstantiateMeteorite& stream;
    int levelCurrent;
};

}  // namespace hf
