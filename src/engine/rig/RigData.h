#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/Painter.h"
#include "engine/tween/Ease.h"

namespace hf {

// One animated value; a single number uses x.
struct RigTrack {
    struct Key {
        float time;
        Vec2 value;
        std::optional<Ease> ease;  // To the next key; none holds the value.
    };
    std::vector<Key> keys;

    Vec2 At(float time, Vec2 atRest) const;
};

// A picture as each skin shows it.
using SkinnedPicture = std::vector<Picture>;

struct RigAnimation {
    struct BoneTracks {
        RigTrack move, rotate, scale, alpha;
    };
    struct SlotTracks {
        std::vector<std::pair<float, SkinnedPicture>> pictures;
        RigTrack alpha;
    };

    std::string name;
    std::string next;
    float duration = 0.f;
    std::vector<BoneTracks> bones;  // One for each bone,
    std::vector<SlotTracks> slots;  // and one for each slot.
    RigTrack flash;
    std::vector<std::pair<float, std::string>> events;  // By time.
};

// A rig's file, read once and shared.
struct RigData {
    struct Placement {
        Vec2 position{};
        float rotation = 0.f;
        Vec2 scale{1.f, 1.f};
    };
    struct Bone {
        std::string name;
        int parent = -1;
        Placement rest;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        Transform placement;
        SkinnedPicture picture;
        Color color;
        Blend blend = Blend::Normal;
    };

    std::string name;
    std::vector<std::string> skins;  // At least one.
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, RigAnimation, std::less<>> animations;

    static const RigData& Named(std::string_view name);
    // These throw for an unknown name.
    int BoneIndex(std::string_view bone) const;
    int SkinIndex(std::string_view skin) const;
    const RigAnimation& AnimationNamed(std::string_view animation) const;
};

}  // namespace hf
