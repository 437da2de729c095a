#pragma once

#include <filesystem>
#include <memory>
#include <set>

#include "platform/Store.h"

struct sqlite3;

namespace hf {

// The SQLite file behind the store, its spare copy, and the lock that keeps a second game out.
class StoreFile {
public:
    using Keys = std::set<std::string, std::less<>>;

    // Throws if another process holds the folder.
    explicit StoreFile(const std::filesystem::path& folder);
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;
    ~StoreFile();

    // Reads the file, or the copy if the file is unreadable. `adjusted` gets the keys whose stored values were taken
    // as the nearest that the game can hold, so that they are written back.
    Store::Found Load(Store::Values& values, Keys& adjusted);
    // Writes the `changed` keys in one transaction; those that `values` lacks are deleted.
    bool Save(const Store::Values& values, const Keys& changed);

private:
    bool MoveAside() const;
    void RefreshCopy(const Store::Values& values) const;

    std::filesystem::path file, copy;
    int lock = -1;
    std::shared_ptr<sqlite3> database;  // Open from the first save on.
    bool mayWrite = true;               // False while an unreadable file is in the way.
    bool isEmpty = false;               // The file lacks what was loaded.
};

}  // namespace hf
