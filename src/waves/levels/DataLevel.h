#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "waves/levels/GunRecords.h"

namespace hf {

// A table of levels: the campaign, the boss levels or the designed ones. A difficulty row scales its values in play.
class DataLevel : public Component {
public:
    struct InfoLevel {
        // The egg gun: single eggs at most `max` seconds apart after `timeTobeginFire`, or volleys every `fireRate`
        // seconds after `delay`. A negative speed falls.
        struct BulletEggs {
            float speed = -0.1f;
            bool isRandom = false, isall = false;
            int min = 1, max = 1;
            float delay = 1.f, fireRate = 1.f;
            // The eggs are aimed at the fighter.
            bool IsFindPlayer = false;
            float timeTobeginFire = 0.f;
        };

        struct BaseOfWave {
            // The wave's place in its level, from 0.
            int ID = 0;
            int health = 0;
            // Only the XML form carries these two; play computes its own.
            int score = 0;
            float scale = 0.f;
            DropWeights mypresent{};
            // In percent: the chance that a unit carries a present, and the share of power and bullet levels.
            float xacSuatRaQua = 0.f, xacSuatRaBP = 0.f;
            // The formation's number. For a boss, 0 is one boss and 30 is two.
            int TypeOfWave = 0;
            // Beams link the units.
            int typeElectric = 0;
            // The time base and the kind of the idle motion.
            float timeRun = 0.f;
            int typeOption = 0;
        };

        // A formation of enemies.
        struct Basic : BaseOfWave {
            FindAndKill findAndKill;
            BulletEggs veloboom;
            MutiBullet mutibullet;
            // Big eggs that hatch.
            bool istrung = false;
            // A ring of `soluonggai` spikes at death.
            bool isnhim = false;
            int soluonggai = 0;
            // When not 0, a single group of this many units.
            int soluongType30 = 0;
        };

        // A stream of rocks or, unless `isMeteorite`, of hens.
        struct Meteorite : BaseOfWave {
            bool isMeteorite = false;
            float timeWave = 0.f;
            // Seconds between two units.
            float fireRate = 0.f;
            float speedx = 0.f, speedy = 0.f;
            float scaleMin = 0.f, scaleMax = 0.f;
            bool isTrung = false, isNhim = false;
            int soluonggai = 0;
            // The hit points of egg and chick together; the egg has `health` of them.
            int healthOfEgg = 0;
            BulletEggs veloboom;
            MutiBullet mutibullet;
            Danduoi Setdanduoi;
            FindAndKill findAndKill;
        };

        struct BOSS : BaseOfWave {
            int ID_BOSS = 0;
        };

        std::vector<Basic> basic;
        std::vector<Meteorite> meteorite;
        std::vector<BOSS> Boss;

        int GetCountWave() const { return int(basic.size() + meteorite.size() + Boss.size()); }
    };

    std::vector<InfoLevel> infomationlevel;
    // Where the XML form goes, and its text as last built or read.
    std::filesystem::path _FileLocation;
    std::string _FileName;
    std::string _data;

    // Brings every gun's values into their ranges.
    void SetBien();
    // Has level i open with formation i + 1.
    void SetLvTest();

    // Builds the XML form in `_data`, and points `_FileLocation` at the data folder.
    void Set();
    // Writes `_data` to the file, in place of an older one.
    void CreateXML() const;
    // Reads the file into the table. An empty file changes nothing; a bad one throws, and changes nothing either.
    void LoadXML();
};

}  // namespace hf
