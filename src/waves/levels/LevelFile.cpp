/*
 * Expands the short form of the level tables into full records. `ReadLevels` walks the levels and
 * their waves in order and gives each wave to a temporary `WaveReader`, which picks the kind of
 * record from the keys present. The record is then built in layers with `Overlay`, where a later
 * layer replaces just the fields it names. The reader keeps references to its `Data`, so it must
 * not outlive them.
 */
#include "waves/levels/LevelFile.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Data.h"
#include "waves/levels/LevelFields.h"

namespace hf {
namespace {

using Level = DataLevel::InfoLevel;

// The members of a wave that are not fields of its record.
constexpr std::string_view kShortHands[] = {"formation", "stream", "boss", "with", "tough", "looks"};

// Writes the fields that `data` names, and leaves the others alone.
template <class T>
void Overlay(const Data& data, T& value) {
    // Nested records merge field by field: a layer with only `wayNum` under `mutibullet` keeps the
    // `bulletnum` of the layer before.
    if constexpr (LevelRecord<T>) {
        for (const auto& member : data.Members()) {
            bool known = std::ranges::count(kShortHands, member.first) > 0;
            Fields(value, [&](const char* name, auto& field) {
                if (member.first != name) return;
                Overlay(member.second, field);
                known = true;
            });
            if (!known) member.second.Fail("is no field of this kind of wave");
        }
    } else if constexpr (std::is_same_v<T, DropWeights>) {
        // The size has to be checked before the copy, which would write past the end of the array
        // if the list were longer.
        if (data.Size() != kPresentKinds) data.Fail("needs nine weights");
        std::ranges::copy(data.As<std::vector<float>>(), value.begin());
    } else {
        Read(data, value);
    }
}

// Builds one wave's record in layers: the defaults of its kind, its level's pace, its styles, and its own fields.
class WaveReader {
public:
    WaveReader(const Data& styles, const Data& level, const Data& wave, int id)
        : styles(styles), level(level), wave(wave), id(id) {}

    void AddTo(Level& into) const {
        // A wave that names neither a formation nor a stream is taken for a boss.
        if (wave.Has("formation")) {
            into.basic.push_back(Formation());
        } else if (wave.Has("stream")) {
            into.meteorite.push_back(Stream());
        } else {
            into.Boss.push_back(Boss());
        }
    }

private:
    Level::Basic Formation() const {
        auto record = Armed<Level::Basic>("formation");
        record.TypeOfWave = wave["formation"].Int();
        return Finished(record);
    }

    Level::Meteorite Stream() const {
        auto record = Armed<Level::Meteorite>("stream");
        Overlay(Named("streams", wave["stream"]), record);
        // The egg's health is derived only after this, since styles and the wave's own fields can
        // still change `isTrung` and `health`. With a `health` of 50 it becomes 100, for shell and
        // chick together.
        record = Finished(record);
        // Unless the wave says otherwise, the chick is as tough as its shell.
        if (record.isTrung && record.healthOfEgg == 0) record.healthOfEgg = 2 * record.health;
        return record;
    }

    Level::BOSS Boss() const {
        auto record = Defaults<Level::BOSS>("boss");
        record.ID_BOSS = wave["boss"].Int();
        return Finished(record);
    }

    template <class Record>
    Record Defaults(std::string_view kind) const {
        Record record;
        // `Overlay` rejects unknown fields, so `all` can hold only fields that each kind built
        // from it has.
        Overlay(styles["defaults"]["all"], record);
        Overlay(styles["defaults"][kind], record);
        record.ID = id;
        return record;
    }

    template <class Record>
    Record Armed(std::string_view kind) const {
        auto record = Defaults<Record>(kind);
        Overlay(Named("paces", level["pace"]), record);
        const Data ramp = styles["ramp"];
        // Waves beyond the end of the ramp use its last entry: with five entries, `id` 7 takes
        // entry 4. A level health of 200, an entry of 1.5 and a `tough` of 2 give 600. This
        // replaces any health from the defaults or the pace, but later layers can still override
        // it.
        const float share = ramp[std::min(id, ramp.Size() - 1)].Float() * wave.Get("tough", 1.f);
        record.health = int(std::lround(level["health"].Float() * share));
        return record;
    }

    template <class Record>
    Record Finished(Record record) const {
        if (wave.Has("with")) {
            // Styles apply in the order listed, so the last one wins where two set the same field.
            for (const Data& style : wave["with"].Items()) Overlay(Named("styles", style), record);
        }
        Overlay(wave, record);
        return record;
    }

    Data Named(const std::string& section, const Data& name) const {
        // Checked here so that the error points at the place that uses the name, not at the table
        // of styles.
        if (!styles[section].Has(name.String())) name.Fail("is not among the " + section);
        return styles[section][name.String()];
    }

    const Data& styles;
    const Data& level;
    const Data& wave;
    int id;
};

}  // namespace

void Read(const Data& data, Danduoi& gun) { Overlay(data, gun); }

std::vector<Level> ReadLevels(const Data& levels, const Data& styles) {
    std::vector<Level> table;
    for (const Data& level : levels.Items()) {
        level.AllowOnly({"health", "pace", "waves"});
        // The reference holds for this pass only: the next `emplace_back` may move the levels.
        Level& records = table.emplace_back();
        for (const Data& wave : level["waves"].Items())
            WaveReader(styles, level, wave, records.GetCountWave()).AddTo(records);
    }
    return table;
}

}  // namespace hf
