/*
 * Loads a rig's JSON file into the skeleton and animations that `Rig` plays. `Source` first merges
 * the file with those it extends, still as raw data. `RigReader` then turns the merged entries
 * into bones, slots and animations, in that order, because the later ones look up the earlier ones
 * by name and keep their index. `RigData::Named` keeps the result for all rigs of that name, and
 * mistakes in the data are reported while loading.
 */
#include "engine/rig/RigData.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Data.h"

namespace hf {
namespace {

using Entries = std::vector<std::pair<std::string, Data>>;

// Gives -1 when nothing matches. The projection picks what is compared, such as an entry's name.
template <class List, class Projection = std::identity>
int IndexOf(const List& list, std::string_view name, Projection projection = {}) {
    const auto found = std::ranges::find(list, name, projection);
    return found == list.end() ? -1 : int(found - list.begin());
}

// A rig's file laid over the files that it extends.
struct Source {
    // This one skin stands when no file names any.
    std::vector<std::string> skins{"default"};
    Entries bones, slots, animations;
    Entries sheets;

    void Include(const std::string& rig) {
        const Data file = Data::Load("rigs/" + rig + ".json");
        file.AllowOnly({"extends", "sheets", "skins", "bones", "slots", "animations"});
        // The extended file goes in first, so that this one can replace its entries.
        if (file.Has("extends")) Include(file["extends"].String());
        file.Optional("skins", skins);
        if (skins.empty()) file["skins"].Fail("names no skin");
        for (const Data& bone : ItemsOf(file, "bones")) Put(bones, bone["name"].String(), bone);
        for (const Data& slot : ItemsOf(file, "slots")) Put(slots, slot["name"].String(), slot);
        for (const auto& [name, animation] : MembersOf(file, "animations")) Put(animations, name, animation);
        // Swaps are added up instead of replaced, those of the extended file first.
        for (const auto& swap : MembersOf(file, "sheets")) sheets.push_back(swap);
    }

    static std::vector<Data> ItemsOf(const Data& data, std::string_view key) {
        return data.Has(key) ? data[key].Items() : std::vector<Data>{};
    }
    static Entries MembersOf(const Data& data, std::string_view key) {
        return data.Has(key) ? data[key].Members() : Entries{};
    }
    // A replaced entry keeps its place, which sets the drawing order of slots and keeps parents
    // before children. It is replaced as a whole: members that only the old entry had are lost.
    static void Put(Entries& entries, const std::string& name, const Data& data) {
        const int index = IndexOf(entries, name, &Entries::value_type::first);
        if (index < 0) {
            entries.emplace_back(name, data);
        } else {
            entries[std::size_t(index)].second = data;
        }
    }
};

RigData::Placement ReadPlacement(const Data& data) {
    // `scale` multiplies both axes: a scale of 2 with a scaleX of -1 gives (-2, 2).
    return {{data.Get("x", 0.f), data.Get("y", 0.f)},
            data.Get("rotation", 0.f),
            Vec2{data.Get("scaleX", 1.f), data.Get("scaleY", 1.f)} * data.Get("scale", 1.f)};
}

std::optional<Ease> ReadEase(const Data& data) {
    const std::string name = data.String();
    if (name == "linear") return Ease::Linear;
    if (name == "in") return Ease::InQuad;
    if (name == "out") return Ease::OutQuad;
    if (name != "step") data.Fail("expected linear, in, out or step");
    // No ease means that the key's value holds until the next key.
    return std::nullopt;
}

void ReadTrack(const Data& owner, std::string_view name, RigTrack& track) {
    // A track that is not given keeps its keys, which may come from a base or a mirrored bone. A
    // given one replaces them all.
    if (!owner.Has(name)) return;
    track.keys.clear();
    for (const Data& key : owner[name].Items()) {
        const Data last = key[key.Size() - 1];
        // A key is a time, one or two numbers and perhaps an ease. [0.5, 10, "in"] has one value
        // and gives (10, 10); [0.5, 10, 20] has two and gives (10, 20).
        const int values = key.Size() - (last.IsString() ? 2 : 1);
        // Equal times are allowed and make the value jump.
        if (!track.keys.empty() && key[0].Float() < track.keys.back().time)
            key.Fail("is earlier than the key before it");
        track.keys.push_back({key[0].Float(),
                              {key[1].Float(), key[values > 1 ? 2 : 1].Float()},
                              last.IsString() ? ReadEase(last) : Ease::InOutSine});
    }
}

class RigReader {
public:
    // The order matters: slots look for their bones, and animations need the final number of both.
    explicit RigReader(std::string_view name) {
        rig.name = name;
        source.Include(rig.name);
        rig.skins = source.skins;
        for (const auto& [bone, data] : source.bones) ReadBone(bone, data);
        for (const auto& [slot, data] : source.slots) ReadSlot(slot, data);
        for (const auto& [animation, data] : source.animations) ReadAnimation(animation, data);
    }

    RigData rig;

private:
    template <class List>
    static std::size_t Find(const List& list, const std::string& name, const Data& where) {
        const int index = IndexOf(list, name, &List::value_type::name);
        if (index < 0) where.Fail(fmt::format("\"{}\" is not defined before this", name));
        return std::size_t(index);
    }

    // Searches the raw entries, so a `base` or `next` may stand later in the file than the
    // animation that names it.
    const Data& AnimationSource(const Data& name) const {
        const int index = IndexOf(source.animations, name.String(), &Entries::value_type::first);
        if (index < 0) name.Fail("no such animation");
        return source.animations[std::size_t(index)].second;
    }

    SkinnedPicture ReadPicture(const Data& data) const {
        std::string name = data.String();
        for (const auto& [from, to] : source.sheets) {
            // Only the sheet before the slash changes: a swap from "a" to "b" turns "a/arm" into
            // "b/arm". A later swap works on the result of the earlier ones.
            if (name.starts_with(from + "/")) name.replace(0, from.size(), to.String());
        }
        SkinnedPicture pictures;
        // One picture for each skin, in skin order, because `Rig` picks by the skin's index. A
        // skin without its own version takes the plain picture.
        for (const std::string& skin : rig.skins) {
            const Picture skinned = Picture::Find(name + "." + skin);
            pictures.push_back(skinned ? skinned : Picture::Find(name));
        }
        // It is enough that one skin has a picture. An empty name is allowed, for a slot that
        // shows nothing until a track gives it a picture.
        if (!name.empty() && std::ranges::count(pictures, Picture()) == std::ssize(pictures)) {
            data.Fail(fmt::format("there is no picture \"{}\"", name));
        }
        return pictures;
    }

    void ReadBone(const std::string& name, const Data& data) {
        data.AllowOnly({"name", "parent", "x", "y", "rotation", "scale", "scaleX", "scaleY"});
        // The parent has to be read already, so its index is lower than the child's. `Rig::Pose`
        // relies on this.
        const int parent = data.Has("parent") ? int(Find(rig.bones, data["parent"].String(), data)) : -1;
        rig.bones.push_back({name, parent, ReadPlacement(data)});
    }

    void ReadSlot(const std::string& name, const Data& data) {
        data.AllowOnly({"name", "bone", "picture", "x", "y", "rotation", "scale", "scaleX", "scaleY", "color", "alpha",
                        "additive"});
        const RigData::Placement place = ReadPlacement(data);
        const Color color = data.Get("color", kWhite);
        // Without a `bone`, the slot sits on the bone of its own name.
        rig.slots.push_back({name, int(Find(rig.bones, data.Get("bone", name), data)),
                             Transform::From(place.position, place.rotation, place.scale), ReadPicture(data["picture"]),
                             color.WithAlpha(data.Get("alpha", color.a)),
                             data.Get("additive", false) ? Blend::Additive : Blend::Normal});
    }

    void ReadBoneTracks(const Data& data, RigAnimation& animation, RigAnimation::BoneTracks& tracks) const {
        data.AllowOnly({"mirror", "move", "rotate", "scale", "alpha"});
        if (data.Has("mirror")) {
            // Copies the tracks that the other bone has in this animation so far, with sideways
            // moves and turns reversed. Tracks given beside `mirror` then replace the copied ones.
            tracks = animation.bones[Find(rig.bones, data["mirror"].String(), data)];
            for (auto& key : tracks.move.keys) key.value.x *= -1.f;
            for (auto& key : tracks.rotate.keys) key.value.x *= -1.f;
        }
        ReadTrack(data, "move", tracks.move);
        ReadTrack(data, "rotate", tracks.rotate);
        ReadTrack(data, "scale", tracks.scale);
        ReadTrack(data, "alpha", tracks.alpha);
    }

    void ReadSlotTracks(const Data& data, RigAnimation::SlotTracks& tracks) const {
        data.AllowOnly({"picture", "alpha"});
        // An empty list also clears the pictures taken from the base.
        if (data.Has("picture")) tracks.pictures.clear();
        for (const Data& key : Source::ItemsOf(data, "picture")) {
            tracks.pictures.emplace_back(key[0].Float(), ReadPicture(key[1]));
        }
        ReadTrack(data, "alpha", tracks.alpha);
    }

    void ReadTracks(const Data& data, RigAnimation& animation) const {
        // The base is laid down first, through its own bases too. It passes on tracks, flash and
        // duration, but not its `next` or events, which `ReadAnimation` takes from the animation
        // itself.
        if (data.Has("base")) ReadTracks(AnimationSource(data["base"]), animation);
        Entries bones = Source::MembersOf(data, "bones");
        // Mirrored bones go last, since they copy tracks that must have been read by then. Apart
        // from that, the order of the file stays.
        std::ranges::stable_partition(bones, [](const auto& bone) { return !bone.second.Has("mirror"); });
        for (const auto& [bone, tracks] : bones) {
            ReadBoneTracks(tracks, animation, animation.bones[Find(rig.bones, bone, tracks)]);
        }
        for (const auto& [slot, tracks] : Source::MembersOf(data, "slots")) {
            ReadSlotTracks(tracks, animation.slots[Find(rig.slots, slot, tracks)]);
        }
        ReadTrack(data, "flash", animation.flash);
        data.Optional("duration", animation.duration);
    }

    void ReadAnimation(const std::string& name, const Data& data) {
        data.AllowOnly({"base", "next", "duration", "bones", "slots", "flash", "events"});
        RigAnimation& animation = rig.animations[name];
        animation.name = name;
        // One entry for each bone and slot, also those that do not move, because `Rig` looks them
        // up by index without a check.
        animation.bones.resize(rig.bones.size());
        animation.slots.resize(rig.slots.size());
        ReadTracks(data, animation);
        if (data.Has("next")) {
            // Called only for its check, so that a wrong name fails on loading and not when the
            // animation ends.
            AnimationSource(data["next"]);
            animation.next = data["next"].String();
        }
        for (const Data& event : Source::ItemsOf(data, "events")) {
            // The duration is known by now, also when it comes from the base.
            if (event[0].Float() > animation.duration) event.Fail("comes after the animation's end");
            animation.events.emplace_back(event[0].Float(), event[1].String());
        }
        // `Rig` goes through the events with an index that only moves forward, so they must be in
        // order of time. Events at the same time keep their order in the file.
        std::ranges::stable_sort(animation.events, {}, [](const auto& event) { return event.first; });
    }

    Source source;
};

[[noreturn]] void ThrowUnknown(const RigData& rig, std::string_view kind, std::string_view name) {
    throw DataError(fmt::format("rigs/{}.json: there is no {} \"{}\"", rig.name, kind, name));
}

}  // namespace

Vec2 RigTrack::At(float time, Vec2 atRest) const {
    if (keys.empty()) return atRest;
    // Finds the first key later than `time`. Of several keys at one time the last counts, and the
    // two keys blended below never share a time, so the division is by more than 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& key = *(next - 1);
    if (next == keys.end() || !key.ease) return key.value;
    // Between 0 at second 0 and 10 at second 2, a linear ease gives 2.5 at 0.5 seconds.
    return Lerp(key.value, next->value, Eased(*key.ease, (time - key.time) / (next->time - key.time)));
}

const RigData& RigData::Named(std::string_view name) {
    // Kept until the program ends. A map does not move its entries, so the pointers that a `Rig`
    // holds stay good as more rigs load. If reading throws, nothing is stored and the next call
    // reads the file again.
    static std::map<std::string, RigData, std::less<>> rigs;
    auto rig = rigs.find(name);
    if (rig == rigs.end()) rig = rigs.emplace(name, RigReader(name).rig).first;
    return rig->second;
}

int RigData::BoneIndex(std::string_view bone) const {
    const int index = IndexOf(bones, bone, &Bone::name);
    if (index < 0) ThrowUnknown(*this, "bone", bone);
    return index;
}

int RigData::SkinIndex(std::string_view skin) const {
    const int index = IndexOf(skins, skin);
    if (index < 0) ThrowUnknown(*this, "skin", skin);
    return index;
}

// The reference points into this skeleton, and `Rig` keeps its address while the animation plays.
const RigAnimation& RigData::AnimationNamed(std::string_view animation) const {
    const auto found = animations.find(animation);
    if (found == animations.end()) ThrowUnknown(*this, "animation", animation);
    return found->second;
}

}  // namespace hf
