/*
 * Plays the animations of a loaded skeleton, which the rig only points to. `OnUpdate` moves the
 * clock, reports events and loop ends to listeners, then moves the followers; `Draw` lays the
 * slots over the same pose. The pose is worked out afresh from the clock whenever it is asked for.
 * Bones and slots are known by their index in the skeleton, and its pose and tracks use the same
 * indexes.
 */
#include "engine/rig/Rig.h"

#include <stdexcept>

#include "engine/rig/RigData.h"
#include "engine/scene/Object.h"

namespace hf {
namespace {

constexpr float kFlashSeconds = 0.12f;
constexpr Vec2 kOne{1.f, 1.f};
// Returned by reference, so it has to outlive the call.
const std::string kNoName;

}  // namespace

Rig::Rig(std::string_view rig, std::string_view firstAnimation, int drawOrder) {
    order = drawOrder;
    Load(rig);
    if (!firstAnimation.empty()) Play(firstAnimation, true);
}

const RigData& Rig::Loaded() const {
    if (!data) throw std::logic_error(Describe() + " has no skeleton");
    return *data;
}

void Rig::Load(std::string_view rig) {
    // Looked up first: an unknown rig throws and leaves this one as it was. The overrides and
    // followers hold bone indexes of the old skeleton, and `animation` points into it, so none of
    // them may stay.
    data = &RigData::Named(rig);
    skin = 0;
    overrides.clear();
    followers.clear();
    Stop();
}

const std::string& Rig::RigName() const { return data ? data->name : kNoName; }
void Rig::SetSkin(std::string_view name) { skin = name.empty() ? 0 : Loaded().SkinIndex(name); }
const std::string& Rig::Skin() const { return Loaded().skins[std::size_t(skin)]; }

void Rig::Play(std::string_view name, bool loop) {
    // Found before `Stop`, so an unknown name throws while the old animation goes on.
    const RigAnimation& next = Loaded().AnimationNamed(name);
    Stop();
    animation = &next;
    looping = loop;
}

void Rig::Stop() {
    animation = nullptr;
    time = 0.f;
    nextEvent = 0;
    ended = false;
    // Tells `Advance` that a listener has stopped or replaced the animation, even by the same one.
    ++playCount;
}

const std::string& Rig::Animation() const { return animation ? animation->name : kNoName; }
bool Rig::HasAnimation(std::string_view name) const { return data && data->animations.contains(name); }
float Rig::Duration(std::string_view name) const { return Loaded().AnimationNamed(name).duration; }

void Rig::Seek(float seconds) {
    if (!animation) return;
    time = glm::clamp(seconds, 0.f, animation->duration);
    // Events before the new time are skipped. One exactly at that time is still to come.
    nextEvent = 0;
    while (nextEvent < animation->events.size() && animation->events[nextEvent].first < time) ++nextEvent;
}

void Rig::Flash() { flash = 1.f; }

void Rig::OnUpdate() {
    const float delta = realTime ? Time::kStep : Time::Delta();
    // The flash fades in real or game time but ignores `timeScale`: a step of 0.03 seconds takes a
    // quarter of it.
    flash = glm::max(0.f, flash - delta / kFlashSeconds);
    if (animation && !ended && delta * timeScale > 0.f) Advance(delta * timeScale);
    MoveFollowers();
}

void Rig::Advance(float seconds) {
    // Any listener may replace the animation or hide the rig, which ends this turn.
    const auto interrupted = [this, play = playCount] { return play != playCount || !IsLive(); };
    const RigAnimation& playing = *animation;
    time += seconds;
    // One turn may pass the end several times. With a duration of 1 and a time of 2.5, a loop
    // completes at 2.5 and again at 1.5, then stops at 0.5. A duration of 0 completes once a turn.
    do {
        while (nextEvent < playing.events.size() && playing.events[nextEvent].first <= time + kTimeSlack) {
            // Listeners find the followers where the bones are now. The index moves on before they
            // run, so an event is not sent twice.
            MoveFollowers();
            events.Emit(playing.events[nextEvent++].second);
            if (interrupted()) return;
        }
        if (time + kTimeSlack < playing.duration) return;

        ended = !looping;
        // The slack lets the end come slightly early, which would leave a time below 0.
        time = looping && playing.duration > 0.f ? glm::max(0.f, time - playing.duration) : playing.duration;
        if (looping) nextEvent = 0;
        completed.Emit(playing.name);
        if (interrupted()) return;
    } while (!ended && playing.duration > 0.f);
    // The next animation loops from its beginning; time left over from this turn is dropped.
    if (ended && !playing.next.empty()) Play(playing.next, true);
}

// The result is a shared buffer, good until the next call. Parents come before their children in
// the skeleton, so a parent's pose is already there, and `pose.size()` is the index of the bone
// being placed.
const std::vector<Rig::BonePose>& Rig::Pose() const {
    const float unit = object.PictureUnit();
    const BonePose root{object.World() * Transform::From({}, 0.f, {flipX ? -unit : unit, unit}), 1.f};
    const RigAnimation::BoneTracks still;
    pose.clear();
    for (const RigData::Bone& bone : Loaded().bones) {
        const BonePose outer = bone.parent < 0 ? root : pose[std::size_t(bone.parent)];
        const auto& tracks = animation ? animation->bones[pose.size()] : still;
        Vec2 position = bone.rest.position + tracks.move.At(time, {});
        float rotation = bone.rest.rotation + tracks.rotate.At(time, {}).x;
        const Vec2 scale = bone.rest.scale * tracks.scale.At(time, kOne);
        for (const BoneOverride& held : overrides) {
            if (std::size_t(held.bone) != pose.size()) continue;
            // The target is brought into the parent's space, where the rotation counts. For a
            // picture facing 270 and a target straight to the right, the bone makes a quarter turn
            // counter-clockwise. The facing is scaled first, since a mirrored or uneven scale
            // changes where it points.
            const Vec2 target = outer.world.InversePoint(held.target);
            rotation = AngleOf(target - position) - AngleOf(Direction(held.facing) * scale);
        }
        pose.push_back(
            {outer.world * Transform::From(position, rotation, scale), outer.alpha * tracks.alpha.At(time, kOne).x});
    }
    return pose;
}

Vec2 Rig::BonePosition(std::string_view bone) const {
    return Pose()[std::size_t(Loaded().BoneIndex(bone))].world.origin;
}

void Rig::AimBone(std::string_view bone, Vec2 worldTarget, float facing) {
    // Keeps one override to a bone at most.
    ReleaseBone(bone);
    overrides.push_back({Loaded().BoneIndex(bone), worldTarget, facing});
}

void Rig::ReleaseBone(std::string_view bone) {
    std::erase_if(overrides,
                  [index = Loaded().BoneIndex(bone)](const BoneOverride& held) { return held.bone == index; });
}

void Rig::Attach(std::string_view bone, Object& follower, bool followRotation) {
    followers.push_back({Loaded().BoneIndex(bone), follower, followRotation});
    MoveFollowers();
}

void Rig::MoveFollowers() {
    if (followers.empty()) return;
    Pose();
    for (const Follower& follower : followers) {
        if (!follower.object) continue;
        const Transform& bone = pose[std::size_t(follower.bone)].world;
        follower.object->SetPosition(bone.origin);
        // An upright bone has its y axis at 90 degrees, which is a rotation of 0.
        if (follower.rotates) follower.object->SetRotation(AngleOf(bone.y) - 90.f);
    }
}

void Rig::Draw(Painter& painter) {
    if (!data) return;
    Pose();
    const float brightness = glm::max(flash, animation ? animation->flash.At(time, {}).x : 0.f);
    const RigAnimation::SlotTracks still;
    for (std::size_t i = 0; i < data->slots.size(); ++i) {
        const RigData::Slot& slot = data->slots[i];
        const auto& tracks = animation ? animation->slots[i] : still;
        Picture picture = slot.picture[std::size_t(skin)];
        // The last key whose time has come wins; before the first, the slot's own picture stays.
        for (const auto& [from, swapped] : tracks.pictures) {
            if (from <= time) picture = swapped[std::size_t(skin)];
        }
        const BonePose& bone = pose[std::size_t(slot.bone)];
        // An alpha track replaces the slot's own alpha, while the bone's alpha multiplies it.
        const Color tint = color * slot.color.WithAlpha(bone.alpha * tracks.alpha.At(time, kOne * slot.color.a).x);
        if (!picture || tint.a <= 0.f) continue;

        const Transform place = bone.world * slot.placement;
        painter.Draw(picture, place, tint, blend == Blend::Additive ? blend : slot.blend);
        // The flash is the same picture once more, added in white over the first.
        if (brightness > 0.f) painter.Draw(picture, place, kWhite.WithAlpha(tint.a * brightness), Blend::Additive);
    }
}

}  // namespace hf
