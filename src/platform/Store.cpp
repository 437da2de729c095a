#include "platform/Store.h"

#include "platform/StoreFile.h"

namespace hf {
namespace {

constexpr int kCommitsBetweenRetries = 60;

Store::Values values;
StoreFile::Keys changed;
std::unique_ptr<StoreFile> file;
int retryIn = 0;

template <class T>
T Get(std::string_view key, T fallback) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

}  // namespace

int Store::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }

float Store::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }

std::string Store::GetString(std::string_view key, std::string fallback) { return Get(key, std::move(fallback)); }

void Store::Set(std::string_view key, Value value) {
    if (const auto found = values.find(key); found != values.end() && found->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed.emplace(key);
}

bool Store::Has(std::string_view key) { return values.contains(key); }

void Store::Delete(std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return;
    changed.emplace(key);
    values.erase(found);
}

void Store::DeleteAll() {
    for (const auto& [key, value] : values) changed.insert(key);
    values.clear();
}

const Store::Values& Store::All() { return values; }

Store::Found Store::Open(const std::filesystem::path& folder) {
    Close();
    file = std::make_unique<StoreFile>(folder);
    return file->Load(values);
}

bool Store::Commit() {
    if (changed.empty()) return true;
    if (retryIn > 0 && --retryIn > 0) return false;
    if (file && !file->Save(values, changed)) {
        retryIn = kCommitsBetweenRetries;
        return false;
    }
    changed.clear();
    return true;
}

void Store::Close() {
    if (file && !changed.empty()) file->Save(values, changed);
    file.reset();
    values.clear();
    changed.clear();
    retryIn = 0;
}

}  // namespace hf
