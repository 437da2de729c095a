/*
 * Turns the entries of session/effects.json into templates for short particle effects.
 * EffectTemplate looks up an effect by name and tint, and the template it returns adds one
 * Particles component for each burst in the entry. Every effect also gets a ReciclePartical with
 * the time after which it can be reused.
 */
#include "scenes/session/Effects.h"

#include <map>
#include <tuple>

#include "engine/base/Data.h"
#include "engine/draw/Particles.h"
#include "scenes/DrawOrder.h"
#include "session/effects/ReciclePartical.h"

namespace hf {
namespace {

// A key may hold one number or a pair: 0.5 gives a span of that single value, [0.5, 1.2] one from
// 0.5 to 1.2. A missing key gives the fallback.
Particles::Span SpanOf(const Data& burst, std::string_view key, float fallback) {
    if (!burst.Has(key)) return {fallback};
    const Data span = burst[key];
    return span.IsArray() ? Particles::Span{span[0].Float(), span[1].Float()} : Particles::Span{span.Float()};
}

Particles& AddBurst(Object& effect, const Data& burst, Color tint) {
    // A misspelt key is refused, not ignored, so a key that is newly read below must be added here
    // too.
    burst.AllowOnly({"pictures", "burst", "lifetime", "speed", "size", "spin", "drag", "gravity", "endSize",
                     "faceMotion", "color", "tinted", "additive", "fades"});
    auto& particles = effect.Add<Particles>();
    particles.order = kEffectOrder;
    for (const Data& name : burst["pictures"].Items()) particles.pictures.emplace_back("effects/" + name.String());
    burst.Require("burst", particles.burst);
    particles.lifetime = SpanOf(burst, "lifetime", 0.5f);
    particles.speed = SpanOf(burst, "speed", 0.f);
    particles.size = SpanOf(burst, "size", 1.f);
    particles.spin = SpanOf(burst, "spin", 0.f);
    particles.rotation = {0.f, 360.f};
    burst.Optional("drag", particles.drag);
    burst.Optional("gravity", particles.gravity);
    burst.Optional("endSize", particles.endSize);
    burst.Optional("faceMotion", particles.faceMotion);
    // The caller's tint counts just for bursts marked as tinted, and then wins over their own
    // color.
    particles.color = burst.Get("tinted", false) ? tint : burst.Get("color", kWhite);
    if (burst.Get("additive", false)) particles.blend = Blend::Additive;
    if (!burst.Get("fades", true)) particles.endColor = kWhite;
    return particles;
}

}  // namespace

Template<ReciclePartical> EffectTemplate(const std::string& name, Color tint) {
    static std::map<std::tuple<std::string, float, float, float>, Template<ReciclePartical>> made;
    // The lookup inserts an empty template for a new key. The reference stays valid because a
    // std::map doesn't move its entries, so the last line can fill it in place.
    Template<ReciclePartical>& effect = made[{name, tint.r, tint.g, tint.b}];
    if (effect) return effect;

    // The bursts are read once and kept in the lambda, so making another effect doesn't load the
    // file.
    const auto build = [bursts = Data::Load("session/effects.json")[name].Items(), tint](Object& root) {
        float longest = 0.f;
        // The longest burst decides: upper lifetimes of 0.5 and 1.2 give 1.2, so no burst is cut
        // off by the reuse.
        for (const Data& burst : bursts) longest = std::max(longest, AddBurst(root, burst, tint).lifetime.high);
        root.Add<ReciclePartical>().timeToRecylce = longest;
    };
    return effect = {name, build};
}

}  // namespace hf
