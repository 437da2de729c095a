#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "waves/levels/EndlessRecords.h"

namespace hf {

// The pool from which endless mode draws its fifty waves, five from each of ten tiers. It lives across scenes, so that
// a draw made at home is played in the gameplay scene.
class DataEndlessLevel : public Component {
public:
    static inline Ref<DataEndlessLevel> Current;
    static constexpr std::string_view info = "InfomationLevel";
    static constexpr int kWavesPerTier = 5;

    // The table as it was read, its records by tier, and the current draw.
    std::vector<InfoLevel> infomationlevel;
    std::array<InfoLevel, 11> arrFillterLevelByDifficulty;
    InfoLevel infoLevelRandom;
    // Asks the home screen to go straight into endless mode.
    bool isGoToEndlessWhenWin = false;
    int typeWaveNeedTest = 19;
    // The permutation drawn last.
    std::vector<int> arrAffterRandom;

    // Tiers the table that the scene has supplied, and makes a first draw.
    void OnCreate() override;

    // Makes a new draw.
    void XepRanDom();
    // Reads the table anew; it is in place a moment later. The tiers keep their records until `BeforSetRandom`.
    void ReadXML();
    // Stores the endless play type, and sorts the table into the tiers.
    void BeforSetRandom();

    // For trying the table out: draws all its records in order, and gives every drawn formation `typeWaveNeedTest`.
    void SetAllWavetoTestEndless();
    void SetTypeWave();
    // Shuffles `soluong` numbers, counted from `diembatdau`, into `arrAffterRandom`.
    void RandomDS(int diembatdau, int soluong);
    void ExampleRandom() { RandomDS(1, 4); }

private:
    void FillTiers();
    Routine ImPortXML();
};

}  // namespace hf
