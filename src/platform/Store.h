#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace hf {

// The player's settings and progress: integers, floats and strings by key. Reads and writes touch only memory;
// `Commit` saves all that has changed, or none of it. Until it is opened, the store lives in memory alone.
class Store {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    // What `Open` found. An unreadable file is moved aside, and the copy from the last good start takes its place.
    enum class Found { Sound, RestoredFromCopy, Lost };

    // An absent key reads as the fallback. A value of another type that holds a number reads as that number, toward
    // zero and within the integers' range for `GetInt`; one that holds none reads as the fallback.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.f);
    static std::string GetString(std::string_view key, std::string fallback = {});
    static void SetInt(std::string_view key, int value) { Set(key, value); }
    static void SetFloat(std::string_view key, float value) { Set(key, value); }
    static void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    static void Set(std::string_view key, Value value);
    static bool Has(std::string_view key);
    static void Delete(std::string_view key);
    static void DeleteAll();
    static const Values& All();

    // The number that a stored value holds, as `GetInt` and `GetFloat` read it; none for a text that is not wholly a
    // finite number.
    static std::optional<int> IntOf(const Value& value);
    static std::optional<float> FloatOf(const Value& value);

    // Loads the store of a folder. Throws if another running game has it.
    static Found Open(const std::filesystem::path& folder);
    // Once a frame. False while changes cannot be saved; they are kept, and tried again.
    static bool Commit();
    // Commits, and leaves an empty store in memory.
    static void Close();
};

}  // namespace hf
