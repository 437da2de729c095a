/*
 * Loads and saves the map of values as rows of an SQLite table, and recovers when that file cannot
 * be read. The folder's lock is taken first; `Load` then reads the main file or falls back to the
 * spare copy, and leaves in `mayWrite` and `isEmpty` what `Save` may do. While `isEmpty` holds, a
 * save builds a whole new file and renames it into place; after that, saves are transactions
 * through one connection that stays open. The copy is renewed only by a sound load, so what a
 * session saves does not reach it before the next start.
 */
#include "platform/StoreFile.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>

namespace hf {
namespace {

namespace fs = std::filesystem;
using Database = std::shared_ptr<sqlite3>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

bool Execute(const Database& database, const char* sql) {
    return sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// A failed prepare leaves a null statement. SQLite answers a step on it with an error code,
// neither row nor done, so callers need no check of their own.
Statement Prepare(const Database& database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

// With an exclusive lock SQLite needs no shared-memory file, and so can read on a full disk.
Database Connect(const fs::path& file, int flags) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &handle, flags, nullptr);
    const Database database(handle, sqlite3_close);
    return result == SQLITE_OK && Execute(database, "PRAGMA locking_mode = EXCLUSIVE") ? database : nullptr;
}

// For a folder in which not even the write-ahead log can be made.
Database ConnectImmutable(const fs::path& file) {
    std::string uri = "file:";
    // Every byte is escaped, "/a" becoming "%2f%61", so that a "?" or "#" in the path cannot end
    // the file name early.
    for (unsigned char byte : file.string()) uri += fmt::format("%{:02x}", byte);
    return Connect(uri + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

std::string TextOf(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, std::size_t(sqlite3_column_bytes(row, column))) : "";
}

struct Column {
    Store::Value value;
    bool adjusted = false;  // Not what the file holds, which the game would never have written.
};

// The game writes 32-bit integers, floats and texts. A larger integer, or a real beyond a float's range, is taken as
// the nearest that the game can hold, never wrapped; an empty value is taken as absent, and its row goes.
std::optional<Column> ValueOf(sqlite3_stmt* row, int column, const std::string& key) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_NULL: spdlog::warn("the saved {} is empty, and is forgotten", key); return {};
        case SQLITE_INTEGER: {
            using Limits = std::numeric_limits<int>;
            const std::int64_t stored = sqlite3_column_int64(row, column);
            // For example, 3000000000 is held as 2147483647 and marked as adjusted, so that the
            // next save corrects the row.
            const int held = int(std::clamp<std::int64_t>(stored, Limits::min(), Limits::max()));
            if (held == stored) return Column{held};
            spdlog::warn("the saved {} was {}, beyond what a stored number holds, and is now {}", key, stored, held);
            return Column{held, true};
        }
        case SQLITE_FLOAT: {
            constexpr double kLargest = std::numeric_limits<float>::max();
            const double stored = sqlite3_column_double(row, column);
            if (std::abs(stored) <= kLargest) return Column{float(stored)};
            const float held = float(std::clamp(stored, -kLargest, kLargest));
            spdlog::warn("the saved {} was {}, beyond what a stored number holds, and is now {}", key, stored, held);
            return Column{held, true};
        }
        default: return Column{TextOf(row, column)};
    }
}

struct Stored {
    Store::Values values;
    StoreFile::Keys adjusted;
};

// Gives nothing unless the whole table was read: a file that is absent, damaged or without the
// table yields no partial result.
std::optional<Stored> Read(const fs::path& file) {
    const bool writable = access(fs::absolute(file).parent_path().c_str(), W_OK) == 0;
    const Database database = writable ? Connect(file, SQLITE_OPEN_READWRITE) : ConnectImmutable(file);
    if (!database) return {};
    const Statement check = Prepare(database, "PRAGMA quick_check");
    if (sqlite3_step(check.get()) != SQLITE_ROW || TextOf(check.get(), 0) != "ok") return {};

    const Statement rows = Prepare(database, "SELECT key, value FROM settings");
    Stored stored;
    int result = 0;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
        std::string key = TextOf(rows.get(), 0);
        auto value = ValueOf(rows.get(), 1, key);
        if (value) stored.values.insert_or_assign(key, std::move(value->value));
        // An empty value's key enters `adjusted` but not `values`, which is how `Save` is told to
        // delete a row.
        if (!value || value->adjusted) stored.adjusted.insert(std::move(key));
    }
    return result == SQLITE_DONE ? std::optional(std::move(stored)) : std::nullopt;
}

// The overload follows the type held, and the untyped `value` column keeps it, so an int comes
// back as an int and a float as a float.
void Bind(sqlite3_stmt* statement, int place, int value) { sqlite3_bind_int(statement, place, value); }
void Bind(sqlite3_stmt* statement, int place, float value) { sqlite3_bind_double(statement, place, value); }
void Bind(sqlite3_stmt* statement, int place, const std::string& value) {
    // SQLite keeps the pointer without copying, so the text must outlive the step; keys and values
    // stay in the caller's containers until then.
    sqlite3_bind_text(statement, place, value.data(), int(value.size()), SQLITE_STATIC);
}

bool Write(const Database& database, const Store::Values& values, const StoreFile::Keys& changed) {
    bool written =
        Execute(database, "BEGIN; CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    const Statement put = Prepare(database, "REPLACE INTO settings VALUES (?, ?)");
    const Statement remove = Prepare(database, "DELETE FROM settings WHERE key = ?");
    for (auto key = changed.begin(); written && key != changed.end(); ++key) {
        const auto found = values.find(*key);
        sqlite3_stmt* statement = found == values.end() ? remove.get() : put.get();
        Bind(statement, 1, *key);
        if (found != values.end()) std::visit([&](const auto& value) { Bind(statement, 2, value); }, found->second);
        written = sqlite3_step(statement) == SQLITE_DONE;
        sqlite3_reset(statement);
    }
    if (written && Execute(database, "COMMIT")) return true;
    Execute(database, "ROLLBACK");
    return false;
}

// Makes a whole new file under another name first, so that a kill leaves the old state or the new one.
bool Replace(const fs::path& file, const Store::Values& values) {
    const fs::path fresh = file.string() + ".new";
    std::error_code error;
    fs::remove(fresh, error);
    StoreFile::Keys keys;
    for (const auto& [key, value] : values) keys.insert(key);
    {
        const Database database = Connect(fresh, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // Without a journal a failed write cannot be rolled back. That costs nothing here: the
        // file under the real name is untouched, and the next attempt removes the remains.
        if (!database || !Execute(database, "PRAGMA journal_mode = OFF") || !Write(database, values, keys))
            return false;
    }
    // A log left from an earlier file of this name could be replayed into the new one, so it goes
    // before the rename. The connection is closed by then, as its block has ended.
    fs::remove(file.string() + "-wal", error);
    fs::rename(fresh, file, error);
    return !error;
}

}  // namespace

StoreFile::StoreFile(const fs::path& folder) : file(folder / "store.db"), copy(folder / "store.copy.db") {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // The folder itself is locked, which works on a read-only disk too.
    lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run for a constructor that throws.
        close(lock);
        throw std::runtime_error("another copy of the game is running on " + folder.string());
    }
}

StoreFile::~StoreFile() {
    // The connection closes while the lock is still held, so that a second game cannot enter
    // during SQLite's last writes.
    database.reset();
    if (lock >= 0) close(lock);
}

Store::Found StoreFile::Load(Store::Values& values, Keys& adjusted) {
    std::error_code ignored;
    values.clear();
    adjusted.clear();
    const auto take = [&](Stored& stored) {
        values = std::move(stored.values);
        adjusted = std::move(stored.adjusted);
    };
    isEmpty = !fs::exists(file, ignored);
    if (isEmpty) {
        // A start that had moved an unreadable file aside may have ended before it wrote the new one.
        auto spare = Read(copy);
        if (!spare) return Store::Found::Sound;
        take(*spare);
        isEmpty = !Replace(file, values);
        return Store::Found::RestoredFromCopy;
    }
    if (auto read = Read(file)) {
        take(*read);
        RefreshCopy(values);
        return Store::Found::Sound;
    }
    spdlog::warn("The saved game {} is unreadable", file.string());
    auto spare = Read(copy);
    if (spare) take(*spare);
    // If the unreadable file cannot be moved, later calls of `Save` refuse, so that it is not
    // overwritten.
    mayWrite = MoveAside();
    isEmpty = !(mayWrite && Replace(file, values));
    return spare ? Store::Found::RestoredFromCopy : Store::Found::Lost;
}

bool StoreFile::MoveAside() const {
    std::error_code error;
    std::string aside;
    // Takes the first free number: with "store.db.unreadable-1" present, the file becomes
    // "store.db.unreadable-2".
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.unreadable-{}", file.string(), number);
    }
    // SQLite finds a log by the database's name, so both get the same new name. There may be no
    // log; that error is overwritten by the second rename.
    fs::rename(file.string() + "-wal", aside + "-wal", error);
    fs::rename(file, aside, error);
    return !error;
}

void StoreFile::RefreshCopy(const Store::Values& values) const {
    if (!Replace(copy, values)) spdlog::warn("Cannot write the spare copy {}", copy.string());
}

bool StoreFile::Save(const Store::Values& values, const Keys& changed) {
    if (!mayWrite) return false;
    // `changed` is not enough here, as the file also lacks the values that were loaded and not
    // altered since.
    if (isEmpty) {
        isEmpty = !Replace(file, values);
        return !isEmpty;
    }
    if (!database) {
        database = Connect(file, SQLITE_OPEN_READWRITE);
        // With these settings a commit does not wait for the disk, so a power cut may lose the
        // last commits without damaging the file. If they are refused, the connection is dropped
        // and the next save makes a fresh one.
        if (database && !Execute(database, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL")) database.reset();
    }
    return database && Write(database, values, changed);
}

}  // namespace hf
