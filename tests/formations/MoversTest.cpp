/*
 * Builds groups of objects with movers on them, lets the engine run for set spans of time and
 * checks where chosen children then stand. Movers set up in one test share a scene, so each run
 * advances them together, and the place of a check between runs fixes the moment it sees. The last
 * test spawns from templates instead and follows one piece until it is handed out again.
 */
#include "engine/draw/Sprite.h"
#include "formations/movers/Each_Indifferent.h"
#include "formations/movers/JitterMovers.h"
#include "formations/movers/PathMovers.h"
#include "support/EngineTest.h"

namespace hf {
namespace {

class Movers : public EngineTest {
protected:
    // A group of `count` objects with a mover on it, which `setUp` points at them.
    template <class Mover, class F>
    static Object& Group(int count, F setUp) {
        // The units are added before `setUp` is called, so a `setUp` can already take
        // `group.Child(0)`.
        return Scene::Root().BuildChild("Group", [&](Object& group) {
            for (int i = 0; i < count; ++i) group.AddChild("Unit");
            setUp(group.Add<Mover>(), group);
        });
    }

    static void ExpectAt(const Object& group, int child, Vec2 expected) {
        EXPECT_LT(glm::distance(group.Child(child).Position(), expected), 0.02f) << "child " << child;
    }

    const Template<> unit{"Unit", [](Object& object) {
                              object.Add<Sprite>();
                              object.Add<Childr>();
                          }};
};

TEST_F(Movers, ThePathMoversReachTheirPlaces) {
    // Generic because two mover types with the same two fields share it. Both groups start with 0
    // units and are filled from the template.
    const auto spawning = [&](auto& mover, Object& group) {
        mover.enemy_pre = unit;
        mover.group_enemy = group;
    };
    const Object& honeycomb = Group<hexagon>(0, spawning);
    const Object& corners = Group<CutChicken>(0, spawning);
    const Object& tornado = Group<Tornado>(3, [](Tornado& mover, Object& group) { mover.Group = group; });
    const Object& grid = Group<Inverter>(36, [](Inverter& mover, Object& group) { mover.Group = group; });
    const Object& loop =
        Group<MoveOneTimeToEndLess>(1, [](auto& mover, Object& group) { mover.Enemy = group.Child(0); });
    const Object& diamond = Group<XoayVongHinhVuong>(1, [](auto& mover, Object& group) { mover.group1 = {group}; });
    ExpectAt(corners, 20, {5.625, -10});

    Engine::Run(2.f);
    ExpectAt(honeycomb, 6, {1.6, 0});
    ExpectAt(honeycomb, 12, {2, -0.693});
    ExpectAt(corners, 0, {-2.53, 4.5});
    // 2 degrees at radius 1.2 is about (1.199, 0.042). That is 0.042 from the place at 0 degrees,
    // so the tolerance of 0.02 still tells the two apart.
    ExpectAt(tornado, 0, 1.2f * Direction(Degrees(2.f)));
    ExpectAt(grid, 0, {-1.5, -1.5});
    ExpectAt(grid, 7, {-2.5, -2.5});
    ExpectAt(loop, 0, {5, 3});
    Engine::Run(2.f + Time::kStep);
    ExpectAt(diamond, 0, {0, 0});
}

TEST_F(Movers, TheJitterMoversKeepTheirRules) {
    const Object& row = Group<Ripple1>(4, [](Ripple1& mover, Object& group) { mover.parent = group; });
    const Object& agile = Group<Agility>(40, [](Agility& mover, Object& group) {
        mover.Group = group;
        mover.player = Scene::Root().AddChild("Player", {1.5, -4});
    });
    Engine::Run(1.f + Time::kStep);
    ExpectAt(row, 0, {-1.1, 0.5});
    Engine::Run(1.f - Time::kStep);
    // The player's x of 1.5 truncates to 1, so no unit may have an x from 1 up to but not
    // including 2.
    for (const Object* moved : agile.Children()) EXPECT_NE(int(moved->Position().x), 1);
}

TEST_F(Movers, AnAssemblyFallsAndTakesItsPiecesBackToThePool) {
    auto& assembly = Template<Each_Indifferent>("Assembly", [&](Object& object) {
                         auto& mover = object.Add<Each_Indifferent>();
                         mover.Border = unit;
                         mover.MyType.resize(1);
                         mover.MyType[0].Trans = {1, 0};
                     }).Spawn();
    const Ref<Each_Indifferent> handle = assembly;
    assembly.SpawBorder(1.f);
    const Object& piece = assembly.object.Child(0);
    Engine::Run(1.f);
    ExpectAt(assembly.object, 0, {1, -4});
    Engine::Run(4.1f);
    EXPECT_FALSE(handle->object.IsActive());
    // Equal addresses show that the piece was reused. The spawn must follow the assembly's end,
    // since until then the piece is in use.
    EXPECT_EQ(&unit.Spawn(), &piece);
}

}  // namespace
}  // namespace hf
