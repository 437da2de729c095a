#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/draw/Drawable.h"

namespace hf {

struct RigAnimation;
struct RigData;

// A cut-out skeleton from `data/rigs/` (see docs/assets.md). Its events are logic and run without drawing; it stands
// still and is silent while hidden. Unknown rigs, animations, skins and bones throw.
class Rig : public Drawable {
public:
    Rig() = default;
    // Starts looping `animation`, if one is named.
    explicit Rig(std::string_view rig, std::string_view animation = {}, int drawOrder = 0);

    float timeScale = 1.f;
    bool realTime = false;
    bool flipX = false;
    // The names of the playing animation's events, as their times pass.
    Signal<const std::string&> events;
    // The name of an animation that has reached its end, also at each loop.
    Signal<const std::string&> completed;

    // Takes another skeleton, at rest in its first skin. Listeners stay.
    void Load(std::string_view rig);
    const std::string& RigName() const;
    void SetSkin(std::string_view name);
    const std::string& Skin() const;

    // Plays from the beginning. Called from inside an event, it drops the later events of the old animation.
    void Play(std::string_view name, bool loop);
    // Back to the rest pose.
    void Stop();
    // "" when nothing plays. An animation played once keeps its name and last pose, unless it has a `next`.
    const std::string& Animation() const;
    bool HasAnimation(std::string_view name) const;
    float Duration(std::string_view name) const;
    // Jumps to a time of the playing animation without firing events.
    void Seek(float seconds);
    // Brightens the rig for a moment, for a hit.
    void Flash();

    Vec2 BonePosition(std::string_view bone) const;
    // Overrides the animation: turns a bone so that `facing`, the angle in which its picture is drawn (270 is down),
    // points at a world position.
    void AimBone(std::string_view bone, Vec2 worldTarget, float facing = 270.f);
    void ReleaseBone(std::string_view bone);
    // Keeps an object on a bone from now on, also when nothing is drawn.
    void Attach(std::string_view bone, Object& follower, bool followRotation = true);

    void OnUpdate() override;
    void Draw(Painter& painter) override;

private:
    struct BoneOverride {
        int bone;
        Vec2 target;
        float facing;
    };
    struct Follower {
        int bone;
        Ref<Object> object;
        bool rotates;
    };
    struct BonePose {
        Transform world;
        float alpha;
    };

    const RigData& Loaded() const;
    void Advance(float seconds);
    void MoveFollowers();
    const std::vector<BonePose>& Pose() const;

    const RigData* data = nullptr;
    const RigAnimation* animation = nullptr;
    int skin = 0;
    float time = 0.f;
    std::size_t nextEvent = 0;
    unsigned playCount = 0;
    bool looping = false;
    bool ended = false;
    float flash = 0.f;
    std::vector<BoneOverride> overrides;
    std::vector<Follower> followers;
    mutable std::vector<BonePose> pose;
};

}  // namespace hf
