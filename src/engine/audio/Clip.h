#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hf {

class Data;

// A baked sound: "effects/<name>" or "music/<name>".
struct Clip {
    std::string name;
    float seconds = 0.f;

    bool IsMusic() const { return name.starts_with("music/"); }
    std::filesystem::path File() const;

    // Everything that the build has baked. Throws if the index is missing or damaged.
    static const std::vector<Clip>& All();
    // Null if there is no such clip.
    static const Clip* Find(std::string_view name);
};

// Reads a clip by its name, and fails if there is none.
void Read(const Data& data, const Clip*& clip);

}  // namespace hf
