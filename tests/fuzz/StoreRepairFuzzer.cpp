// The saved game as the start finds it, with any rows of any type: what a stored number says is what the player keeps,
// whatever type it was stored as and however large, and the repaired store stays as it is across a restart.

#include <fuzzer/FuzzedDataProvider.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <regex>
#include <string>
#include <variant>
#include <vector>

#include "Property.h"
#include "app/StoreRepair.h"
#include "core/state/ClassPlayerPreft.h"
#include "meta/calendar/Calendar.h"
#include "platform/Store.h"

using namespace hf;
namespace fs = std::filesystem;

namespace {

struct Key {
    std::string name;
    bool isFloat = false;
};

// The keys that the repair looks after, and one that it does not.
const std::vector<Key>& Keys() {
    static const std::vector<Key> keys = [] {
        std::vector<Key> keys;
        for (const StoredRange& range : StoredRanges())
            keys.push_back({range.key, range.kind == StoredRange::Kind::Real});
        keys.push_back({"sc_remote_config"});
        return keys;
    }();
    return keys;
}

// A stored value as SQLite holds it, of any of its types.
using Cell = std::variant<std::monostate, std::int64_t, double, std::string, std::vector<std::uint8_t>>;
struct Row {
    std::string key;
    Cell value;
};

std::vector<Row> Rows(FuzzedDataProvider& input) {
    std::vector<Row> rows;
    while (input.remaining_bytes() > 0 && rows.size() < 64) {
        const auto pick = input.ConsumeIntegralInRange<std::size_t>(0, Keys().size());
        Row row{pick < Keys().size() ? Keys()[pick].name : input.ConsumeRandomLengthString(12), {}};
        switch (input.ConsumeIntegralInRange(0, 5)) {
            case 0: row.value = input.ConsumeIntegral<std::int64_t>(); break;
            case 1: row.value = std::int64_t(input.ConsumeIntegral<std::int32_t>()); break;
            case 2: row.value = input.ConsumeFloatingPoint<double>(); break;
            case 3: row.value = double(input.ConsumeIntegral<std::int32_t>()) / 10; break;
            case 4: row.value = input.ConsumeRandomLengthString(24); break;
            default:
                if (input.ConsumeBool()) row.value = input.ConsumeBytes<std::uint8_t>(8);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// The number that a value of another type holds, as the value of the key's own type. Text counts as a number only in
// the plainest form; other values stay as they are.
Cell Plain(const Cell& value, bool isFloat) {
    static const std::regex plainNumber(R"(-?[0-9]+(\.[0-9]+)?)");
    double number = 0;
    if (const auto* text = std::get_if<std::string>(&value); text && std::regex_match(*text, plainNumber))
        number = std::strtod(text->c_str(), nullptr);
    else if (const auto* real = std::get_if<double>(&value))
        // The store holds reals as floats: one beyond a float's precision is the nearest float, before it is cut to a
        // whole number.
        number = double(float(std::clamp(*real, -double(FLT_MAX), double(FLT_MAX))));
    else if (const auto* whole = std::get_if<std::int64_t>(&value))
        // And its integers as 32-bit ones: a larger one is the nearest of those, also for a key of reals.
        number = double(std::clamp<std::int64_t>(*whole, INT32_MIN, INT32_MAX));
    else
        return value;
    if (!std::isfinite(number)) return value;
    if (isFloat) return number;
    constexpr double least = std::numeric_limits<int>::min(), most = std::numeric_limits<int>::max();
    return std::int64_t(std::clamp(std::trunc(number), least, most));
}

void WriteFile(const fs::path& folder, const std::vector<Row>& rows) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    sqlite3* database = nullptr;
    sqlite3_open((folder / "store.db").c_str(), &database);
    sqlite3_exec(database, "CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID", nullptr, nullptr,
                 nullptr);
    sqlite3_stmt* put = nullptr;
    sqlite3_prepare_v2(database, "REPLACE INTO settings VALUES (?, ?)", -1, &put, nullptr);
    for (const Row& row : rows) {
        sqlite3_bind_text(put, 1, row.key.data(), int(row.key.size()), SQLITE_STATIC);
        if (const auto* whole = std::get_if<std::int64_t>(&row.value)) sqlite3_bind_int64(put, 2, *whole);
        if (const auto* real = std::get_if<double>(&row.value)) sqlite3_bind_double(put, 2, *real);
        if (const auto* text = std::get_if<std::string>(&row.value))
            sqlite3_bind_text(put, 2, text->data(), int(text->size()), SQLITE_STATIC);
        if (const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&row.value))
            sqlite3_bind_blob(put, 2, bytes->data(), int(bytes->size()), SQLITE_STATIC);
        if (std::holds_alternative<std::monostate>(row.value)) sqlite3_bind_null(put, 2);
        sqlite3_step(put);
        sqlite3_reset(put);
    }
    sqlite3_finalize(put);
    sqlite3_close(database);
}

// What the game reads for each key after the start's repair.
struct Reading {
    std::vector<std::pair<bool, Store::Value>> keys;
    Store::Values all;
    bool operator==(const Reading&) const = default;
};

std::string Describe(const Store::Value& value) {
    return std::visit(
        [](const auto& held) {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>)
                return '"' + held + '"';
            else
                return std::to_string(held);
        },
        value);
}

std::string Describe(const Cell& cell) {
    if (const auto* whole = std::get_if<std::int64_t>(&cell)) return std::to_string(*whole);
    if (const auto* real = std::get_if<double>(&cell)) return fmt::format("{}", *real);
    if (const auto* text = std::get_if<std::string>(&cell)) return '"' + *text + '"';
    return std::holds_alternative<std::monostate>(cell) ? "NULL" : "a blob";
}

// The values last stored under a key, in both files.
std::string Stored(const std::string& key, const std::vector<Row>& rows, const std::vector<Row>& plain) {
    std::string stored;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].key == key)
            stored = "stored as " + Describe(rows[i].value) + ", plainly " + Describe(plain[i].value);
    }
    return stored;
}

std::string Describe(const std::pair<bool, Store::Value>& key) { return key.first ? Describe(key.second) : "nothing"; }

Reading Read() {
    Reading reading{{}, Store::All()};
    for (const Key& key : Keys()) {
        // A sentinel that no repair writes tells a value of another type from the key's own.
        const Store::Value value =
            key.isFloat ? Store::Value(Store::GetFloat(key.name, -0.5f)) : Store::Value(Store::GetInt(key.name, -7));
        reading.keys.emplace_back(Store::Has(key.name), value);
    }
    return reading;
}

Reading Start(const fs::path& folder) {
    Require(Store::Open(folder) == Store::Found::Sound, "a sound file is read as sound");
    RepairStore();
    return Read();
}

// After the repair every key that it looks after is absent, or of its type and in its range.
void RequireInRange() {
    for (const StoredRange& range : StoredRanges()) {
        const auto found = Store::All().find(range.key);
        if (found == Store::All().end()) continue;
        const bool isReal = range.kind == StoredRange::Kind::Real;
        const auto* whole = std::get_if<int>(&found->second);
        const auto* real = std::get_if<float>(&found->second);
        Require(isReal ? real != nullptr : whole != nullptr, "a repaired key has its type",
                range.key + " = " + Describe(found->second));
        const double number = whole ? double(*whole) : double(*real);
        Require(number >= range.least && number <= range.most, "a repaired key lies in its range",
                range.key + " = " + Describe(found->second));
    }
    Require(ClassPlayerPreft::gold.Get() >= 0 && ClassPlayerPreft::gem.Get() >= 0, "balances are 0 or more");
}

// In memory where there is a folder for it: the store waits for the disk at every commit.
fs::path Workplace() {
    static const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    static const fs::path folder = base / ("henfall-store-fuzz-" + std::to_string(getpid()));
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    spdlog::set_level(spdlog::level::off);
    Workplace();  // Made before the handler that removes it, and so kept until it has run.
    std::atexit([] { fs::remove_all(Workplace()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider input(bytes, size);
    const std::vector<Row> rows = Rows(input);
    std::vector<Row> plain = rows;
    for (Row& row : plain) {
        const auto key = std::ranges::find(Keys(), row.key, &Key::name);
        if (key != Keys().end() && key->name != "sc_remote_config") row.value = Plain(row.value, key->isFloat);
    }

    WriteFile(Workplace() / "plain", plain);
    const Reading expected = Start(Workplace() / "plain");
    Store::Close();

    WriteFile(Workplace() / "saved", rows);
    const Reading repaired = Start(Workplace() / "saved");
    for (std::size_t i = 0; i < Keys().size(); ++i) {
        Require(repaired.keys[i] == expected.keys[i], "a stored number reads as that number, of any type or size",
                Keys()[i].name + " = " + Describe(repaired.keys[i]) + ", not " + Describe(expected.keys[i]) + ", " +
                    Stored(Keys()[i].name, rows, plain));
    }
    RequireInRange();

    RepairStore();
    Require(Read() == repaired, "a repaired store needs no more repair");
    Store::Close();
    Require(Start(Workplace() / "saved") == repaired, "a repaired store stays as it is after a restart");
    Store::Close();
    return 0;
}
