/*
 * Reads an argument such as `effect:name:tint:time` or `rig:animation:skin:time` and lists the
 * things to draw for it. Each subject has a label, a function that puts the thing on an object
 * and, for effects and rigs, a second function that brings it to its moment. The second works on
 * what the first has added, so it must run later. Nothing is put on an object while the list is
 * made, and the functions hold copies of their settings. AddNightSky stands apart and lays a
 * backdrop on a stage.
 */
#include "Subject.h"

#include <fmt/format.h>

#include <sstream>

#include "engine/base/Data.h"
#include "engine/base/Screen.h"
#include "engine/draw/Particles.h"
#include "engine/draw/Sprite.h"
#include "engine/rig/Rig.h"
#include "scenes/session/Effects.h"
#include "session/effects/ReciclePartical.h"

namespace hf {
namespace {

using Names = std::vector<std::string>;
constexpr int kMoments = 6;

Subject OfPicture(Picture picture) {
    return {picture.Name(), [picture](Object& object) { object.Add<Sprite>(picture); }, {}};
}

std::vector<Subject> OfSheet(const std::string& sheet) {
    std::vector<Subject> subjects;
    for (Picture picture : Picture::All()) {
        // The slash keeps out other sheets whose names merely begin the same.
        if (picture.Name().starts_with(sheet + "/")) subjects.push_back(OfPicture(picture));
    }
    if (subjects.empty()) throw std::runtime_error("there is no sheet \"" + sheet + "\"");
    return subjects;
}

// The moments of an effect's life at which it is shown, in seconds.
constexpr std::array kEffectMoments{0.04f, 0.12f, 0.25f, 0.4f, 0.6f, 0.85f};

Subject OfEffect(const std::string& name, Color tint, float time) {
    return {fmt::format("{} {:.2f}s", name, time),
            [=](Object& object) { EffectTemplate(name, tint).Instantiate({}, 0.f, &object); },
            [=](Object& object) {
                // Particles emit when enabled; stepping them alone lets every cell show its own moment. They follow
                // the cell, which is placed after it has been measured.
                for (Particles* particles : object.FindAllInChildren<Particles>()) {
                    particles->followsObject = true;
                    // Rounds because the quotient may fall just short of a whole number. At sixty
                    // steps a second 0.25 s is 15 updates, and 0.04 s is 2.
                    for (int step = 0; step < int(std::lround(time / Time::kStep)); ++step) particles->OnUpdate();
                }
            }};
}

std::vector<Subject> OfEffects(const std::string& name, const std::string& tint, const std::string& time) {
    Names names;
    if (name == "*") {
        for (const auto& [effect, bursts] : Data::Load("session/effects.json").Members()) names.push_back(effect);
    } else {
        names.push_back(name);
    }
    const Color colour = tint.empty() ? kWhite : Data::Parse('"' + tint + '"', "COLOUR").As<Color>();
    std::vector<Subject> subjects;
    for (const std::string& effect : names) {
        // A given time makes one subject for each effect; no time, or a star, makes one for each
        // of the six moments.
        if (!time.empty() && time != "*") {
            subjects.push_back(OfEffect(effect, colour, Data::Parse(time, "TIME").Float()));
            continue;
        }
        for (float moment : kEffectMoments) subjects.push_back(OfEffect(effect, colour, moment));
    }
    return subjects;
}

Names RigsNamed(const std::string& name) {
    // A rig goes before a folder of the same name.
    if (Data::Exists("rigs/" + name + ".json")) return {name};
    Names rigs;
    for (const std::filesystem::path file : Data::List(name == "." ? "rigs" : "rigs/" + name)) {
        // Keeps the folder but drops the ending: rigs/boss/a.json becomes boss/a, the form from
        // which Listed builds its path.
        if (file.extension() == ".json") rigs.push_back(file.lexically_relative("rigs").replace_extension());
    }
    if (rigs.empty()) throw std::runtime_error("there is no rig or folder of rigs \"" + name + "\"");
    return rigs;
}

// The names under `key` in a rig's file and in the files that it extends.
Names Listed(const std::string& rig, const std::string& key) {
    const Data data = Data::Load("rigs/" + rig + ".json");
    // The extended file's names come first, and its own follow without repeats: idle and walk,
    // extended by walk and die, give idle, walk, die. The chain must end at a file that extends
    // nothing.
    Names names = data.Has("extends") ? Listed(data["extends"].String(), key) : Names{};
    Names own;
    if (data.Has(key) && data[key].IsArray()) data.Require(key, own);
    if (data.Has(key) && data[key].IsObject()) {
        for (const auto& [name, value] : data[key].Members()) own.push_back(name);
    }
    for (const std::string& name : own) {
        if (std::ranges::count(names, name) == 0) names.push_back(name);
    }
    return names;
}

Names Chosen(const std::string& choice, const std::string& rig, const std::string& key) {
    const Names all = choice == "*" ? Listed(rig, key) : Names{choice};
    // One empty name keeps the caller's loops running once, so a rig that lists no skins or no
    // animations still gets a subject.
    return all.empty() ? Names{""} : all;
}

// `time` is seconds, or with `isShare` a share of the animation.
Subject OfRig(const std::string& name, const std::string& animation, const std::string& skin, float time,
              bool isShare) {
    std::string label = name;
    for (const std::string& detail : {animation, skin}) label += detail.empty() ? "" : " " + detail;
    if (time > 0.f) label += isShare ? fmt::format(" {:.0f}%", time * 100.f) : fmt::format(" {}s", time);
    return {label, [name](Object& object) { object.Add<Rig>(name); },
            [=](Object& object) {
                Rig& rig = object.Get<Rig>();
                if (!skin.empty()) rig.SetSkin(skin);
                if (animation.empty()) return;
                rig.Play(animation, false);
                rig.Seek(isShare ? time * rig.Duration(animation) : time);
            }};
}

}  // namespace

std::vector<Subject> SubjectsOf(const std::string& argument) {
    Names fields;
    std::istringstream in(argument);
    for (std::string field; std::getline(in, field, ':');) fields.push_back(field);
    // Missing fields become empty and extra ones are dropped, so the indices below exist for a
    // short argument too.
    fields.resize(4);
    if (fields[0] == "picture") return {OfPicture(fields[1])};
    if (fields[0] == "sheet") return OfSheet(fields[1]);
    if (fields[0] == "effect") return OfEffects(fields[1], fields[2], fields[3]);

    const bool isStrip = fields[3] == "*";
    const float time = isStrip || fields[3].empty() ? 0.f : Data::Parse(fields[3], "TIME").Float();
    std::vector<Subject> subjects;
    for (const std::string& rig : RigsNamed(fields[0])) {
        for (const std::string& animation : Chosen(fields[1], rig, "animations")) {
            for (const std::string& skin : Chosen(fields[2], rig, "skins")) {
                for (int moment = 0; moment < (isStrip ? kMoments : 1); ++moment) {
                    // A strip takes the shares 0, 1/6 and so on up to 5/6, so the very end of the
                    // animation is not among them.
                    subjects.push_back(OfRig(rig, animation, skin, isStrip ? float(moment) / kMoments : time, isStrip));
                }
            }
        }
    }
    return subjects;
}

void AddNightSky(Object& stage, Vec2 size, const std::string& set) {
    if (set.empty()) {
        stage.AddChild("Sky").SetScale(size).Add<Sprite>(Picture::Solid(), -1).color = Color::Hex(0x1d1150);
        return;
    }
    const Picture sky(set + "/sky");
    const Vec2 tile = sky.Size();
    // The size is in canvas units and places are in world units. This is the top left corner, with
    // the stage's middle as origin, and rows go down from it.
    const Vec2 corner = Vec2{-size.x, size.y} / (2.f * Screen::kCanvasUnitsPerWorldUnit);
    // A last column that starts inside is laid whole: tiles 512 wide over a width of 1000 make two
    // and overhang by 24. The picture's size must be above zero, or the loops would not end.
    for (int column = 0; column * tile.x < size.x; ++column) {
        for (int row = 0; row * tile.y < size.y; ++row) {
            const Vec2 middle =
                Vec2{(column + 0.5f) * tile.x, -(row + 0.5f) * tile.y} / Screen::kCanvasUnitsPerWorldUnit;
            Object& piece = stage.AddChild("Sky", corner + middle);
            // Mirrored in turn, so that the pieces meet without a seam.
            piece.SetScale({column % 2 ? -1.f : 1.f, row % 2 ? -1.f : 1.f});
            piece.Add<Sprite>(sky, -1);
        }
    }
}

}  // namespace hf
