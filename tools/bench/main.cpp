/*
 * Measures how long a battle takes to update, and to update and draw, for a given number of
 * bullets. BuildBattle resets the engine and fills the scene with one fighter, its casts, swaying
 * units and wrapping bullets; Step and Draw then advance that same battle once per iteration.
 * Building and resetting lie outside the measured loops.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "engine/contacts/Contacts.h"
#include "engine/draw/Display.h"
#include "engine/draw/Sprite.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Scene.h"

namespace hf {
namespace {

constexpr int kBulletLayer = 1, kUnitLayer = 2, kFighterLayer = 3;
constexpr int kUnits = 50, kCasts = 200;
constexpr const char* kUnitRig = "tools/bench_unit";

// Braces evaluate their elements from left to right, so a seed gives the same x and y with every
// compiler.
Vec2 AnyPoint() { return Screen::HalfField() * Vec2{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)}; }

// Flies straight, and comes back in at the opposite edge.
class Bullet : public Component {
public:
    // Shifting by half the field makes the wrap a plain modulo: with a half width of 5, x = 5.1
    // becomes 10.1, then 0.1, then -4.9. A negative sum wraps too, as glm::mod rounds down.
    void OnUpdate() override {
        const Vec2 half = Screen::HalfField();
        object.SetPosition(glm::mod(object.Position() + velocity * Time::Delta() + half, 2.f * half) - half);
    }

private:
    Vec2 velocity = Direction(Random::Range(0.f, 360.f)) * 3.f;
};

// Sways, so that the casts meet colliders that have moved.
class Unit : public Component {
public:
    void OnUpdate() override { object.SetPosition(home + Vec2{0.3f * std::sin(Time::Now()), 0.f}); }

private:
    // Taken at construction, so the object must be placed before this component is added. Swaying
    // around a fixed point keeps the unit from drifting.
    Vec2 home = object.Position();
};

// Looks for units as the fighter's shots do.
class Caster : public Component {
public:
    void OnUpdate() override {
        for (int i = 0; i < kCasts; ++i) {
            const Vec2 from = AnyPoint();
            // Nothing uses the result, so without this the compiler could drop the cast.
            benchmark::DoNotOptimize(Contacts::LineCast(from, from + Vec2{0.f, 0.3f}, MaskOf(kUnitLayer)));
        }
    }
};

// Seeding comes before the first random point, so that runs with the same count start from the
// same battle.
void BuildBattle(int bullets) {
    Engine::Reset();
    Random::Seed(1);
    Contacts::Let(kBulletLayer, kFighterLayer);
    Contacts::Let(kUnitLayer, kFighterLayer);
    Scene::Root().BuildChild("Battle", [bullets](Object& battle) {
        Object& fighter = battle.AddChild("Fighter", {0.f, -3.5f});
        fighter.Add<Collider>(kFighterLayer, 0.2f);
        fighter.Add<Caster>();
        for (int i = 0; i < kUnits; ++i) {
            Object& unit = battle.AddChild("Unit", AnyPoint());
            unit.Add<Rig>(kUnitRig, "idle");
            unit.Add<Collider>(kUnitLayer, 0.3f);
            unit.Add<Unit>();
        }
        for (int i = 0; i < bullets; ++i) {
            Object& bullet = battle.AddChild("Bullet", AnyPoint()).SetScale(0.2f);
            // Even bullets blend normally and odd ones additively: 500 of each out of 1,000.
            bullet.Add<Sprite>("window/icon", 1).blend = i % 2 == 0 ? Blend::Normal : Blend::Additive;
            bullet.Add<Collider>(kBulletLayer, 0.4f);
            bullet.Add<Bullet>();
        }
    });
}

void Step(benchmark::State& state) {
    BuildBattle(int(state.range(0)));
    for (auto _ : state) Engine::Step();
    Engine::Reset();
}

void Draw(benchmark::State& state) {
    BuildBattle(int(state.range(0)));
    const auto display = Display::Offscreen(int(Screen::Width()), int(Screen::Height()));
    for (auto _ : state) {
        Engine::Step();
        display->Draw();
        // Reading the frame back makes the driver finish it.
        benchmark::DoNotOptimize(display->GetRenderer().Capture());
    }
    state.counters["drawCalls"] = display->GetRenderer().DrawCalls();
    Engine::Reset();
}

BENCHMARK(Step)->ArgName("bullets")->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
// Wall time, since CPU time would leave out waiting for the driver.
BENCHMARK(Draw)->ArgName("bullets")->Arg(1'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace hf

BENCHMARK_MAIN();
