/*
 * Builds a boss out of three sets of units: the whole body, two pairs and four members. ReportTo
 * tells each unit which boss it belongs to, its kind and its number. The members hang from the
 * boss's rig, while the pairs are children of the root, and each has a hit box and health bar of
 * its own.
 */
#include "bosses/mini/MiniBoss1.h"

#include "engine/draw/Sprite.h"
#include "engine/patterns/ShotController.h"
#include "scenes/DrawOrder.h"
#include "scenes/bosses/BossBuilders.h"
#include "scenes/bosses/mini/MiniParts.h"
#include "session/Layers.h"

namespace hf {
namespace {

constexpr std::array kSkins{"red", "blue", "green", "violet"};
constexpr float kPairX = 1.5f;

void ReportTo(MiniBoss1& boss, Done_DestroyByContact& unit, SpecialBoss kind, int number) {
    unit.miniBoss1 = boss;
    unit.specialBoss = kind;
    // Counts from 0 within each kind, so the same number occurs in several kinds.
    unit.NoMiniBoss1Part = number;
}

MiniBoss1::Pair AddPair(Object& root, float x) {
    Object& pivot = root.AddChild("Pair", {x, 0.f});
    Done_DestroyByContact& unit = AddBossPart(pivot.Add<Collider>(kEnemyLayer, Vec2{1.f, 2.9f}), 1.85f);
    KeepBarUpright(unit);
    Object& link = pivot.AddChild("Link");
    link.Add<Sprite>("quartet/link", kBossOrder);
    return {unit, link};
}

MiniBoss1::Member AddMember(Object& group, const char* skin, const Data& shots) {
    Object& body = group.AddChild("Body");
    auto& rig = body.AddChild("Rig").Add<Rig>("bosses/quartet_pilot", "idle", kBossOrder + 1);
    rig.SetSkin(skin);
    // The unit is on the outer body, while the gun hangs from the rig's child object and moves
    // with it.
    return {AddBossPart(body, 0.5f, 0.85f, &rig), rig, AddGun(rig.object, shots)};
}

}  // namespace

void BuildMiniBoss1(BossBody& body) {
    auto& boss = AddMiniBoss<MiniBoss1>(body);
    body.file.Require("radius", boss.radius);
    body.file.Require("TimeForFire", boss.TimeForFire);
    ReportTo(boss, body.unit, SpecialBoss::MiniBoss1, 0);
    body.unit.ScaleExplosion = 0.8f;

    // The portrait shows all four. In the fight its place is taken by the frame that holds them.
    body.rig.Load("bosses/quartet_frame");
    body.rig.Play("idle", true);
    boss.Group4Boss = body.rig.object;

    for (int p = 0; p < 2; ++p) {
        // Pair 0 stands at x = 1.5 and pair 1 at -1.5.
        boss.GroupTachDoi.at(p) = AddPair(body.root, p == 0 ? kPairX : -kPairX);
        ReportTo(boss, *boss.GroupTachDoi.at(p).unit, SpecialBoss::MiniBoss1Tachdoi, p);
    }
    for (int k = 0; k < 4; ++k) {
        const auto& member = boss.FourBoss.at(k) = AddMember(*boss.Group4Boss, kSkins.at(k), body.file["shots"]);
        ReportTo(boss, *member.unit, SpecialBoss::MiniBoss1Tach4, k);
        // Members 0 and 2 flash when pair 0 is hit, 1 and 3 with pair 1, so the pairs must exist
        // before this loop.
        AddLook(*boss.GroupTachDoi.at(k % 2).unit, *member.rig);
    }
}

}  // namespace hf
