/*
 * Links a unit to a partner with a beam that is tested against the fighter in each frame that it
 * runs. `SetElectric` or a raised `BEGIN_TEST_ELECTRIC` leads to `BeginRayCast`, which sets
 * `findSuccess` and, where it finds a partner, `Target`. `OnUpdate` reads both: it runs the beam
 * while the partner exists and is active, and hides the line otherwise. Disabling the unit clears
 * both, so it needs a new search afterwards.
 */
#include "session/units/Electric.h"

#include <spdlog/spdlog.h>

#include "core/util/ActionHelper.h"
#include "engine/base/Time.h"
#include "engine/contacts/Contacts.h"
#include "engine/draw/Line.h"
#include "session/Done_GameController.h"
#include "session/units/BeamLook.h"
#include "session/units/FighterDeath.h"
#include "waves/InfoWave.h"
#include "waves/WaveManager.h"

namespace hf {
namespace {

constexpr float kFormationReach = 5.f, kStreamReach = 3.f;

}  // namespace

void Electric::OnCreate() {
    if (!controller) controller = Done_GameController::Current;
    if (!line) line = object.Find<Line>();
    // Only the first collider counts: if it is a box and `circle` was not set beforehand,
    // `BeginRayCast` returns at once.
    if (Collider* first = object.Find<Collider>(); !circle && first && !first->IsBox()) circle = first;
}

void Electric::SetMaterial(Picture material, LayerMask layerMask, float scale) {
    colliderMaskPlayer = layerMask;
    line->picture = material;
    SetTextureScale = scale;
}

void Electric::SetElectric(int no) {
    TYPE_OF_ELECTRIC = no;
    // The rest of the row is yet to be spawned.
    if (no == BeamKind::kStreamRow) StartRoutine(ActionHelper::StartAction([this] { BeginRayCast(); }, 0.f, true));
    if (no == BeamKind::kFixed || no == BeamKind::kStreamChain) BeginRayCast();
}

void Electric::BeginRayCast() {
    if (!circle) return;
    findSuccess = false;
    if (TYPE_OF_ELECTRIC == BeamKind::kFormation) {
        FindToTheRight(kFormationReach);
    } else if (TYPE_OF_ELECTRIC == BeamKind::kFixed) {
        spdlog::debug("VAO DAY2");
        findSuccess = true;
    } else if (!isEnemy) {
        if (TYPE_OF_ELECTRIC == BeamKind::kStreamRow) FindToTheRight(kStreamReach);
        if (TYPE_OF_ELECTRIC == BeamKind::kStreamChain) FindPreviousInStream();
    }
}

void Electric::FindToTheRight(float reach) {
    const Vec2 centre = object.Position();
    // The line starts just outside the unit's own circle, so that the unit does not find itself:
    // with a radius of 0.4 it runs from 0.41 to `reach`.
    const float clear = circle->WorldRadius() + 0.01f;
    const Hit hit = Contacts::LineCast(centre + Vec2{clear, 0.f}, centre + Vec2{reach, 0.f}, colliderMask);
    findSuccess = bool(hit);
    if (hit) Target = hit.collider->object;
}

void Electric::FindPreviousInStream() {
    const Object& stream = *WaveManager::Current->infoWave->groupenemy[0];
    // Counts on this unit being the newest child: of five children it has index 4, and index 3
    // becomes the partner. The first unit of a stream finds none.
    findSuccess = stream.ChildCount() >= 2;
    Target = findSuccess ? &stream.Child(stream.ChildCount() - 2) : nullptr;
}

void Electric::OnUpdate() {
    if (!Target) findSuccess = false;
    if (findSuccess && Target->IsActive()) {
        RunBeam();
    } else {
        HideLine();
        // A formation's beam comes back with its partner, but a stream's ends for good.
        if (!isEnemy) findSuccess = false;
    }
    // Runs after the beam code, so a partner found here gets its beam in the next frame.
    if (std::exchange(BEGIN_TEST_ELECTRIC, false)) BeginRayCast();
}

void Electric::RunBeam() {
    const Vec2 from = object.Position(), to = Target->Position();
    // Only a fixed beam keeps its tiling; the others repeat their picture more often as the game goes on.
    const float scale = TYPE_OF_ELECTRIC == BeamKind::kFixed ? SetTextureScale : Time::Now() * SetTextureScale;
    if (line) LayBeam(*line, from, to, SetTextureOffset, scale);
    const Hit hit = Contacts::LineCast(from, to, colliderMaskPlayer);
    isshooting = bool(hit);
    if (!hit) return;
    spdlog::debug("Player die by Electric");
    PlayerDie(*hit.collider);
}

void Electric::PlayerDie(Collider& collision) const { KillFighter(collision); }

void Electric::SwitchBeamOff() {
    findSuccess = false;
    Target = {};
    HideLine();
}

void Electric::HideLine() const {
    if (line) line->points.clear();
}

}  // namespace hf
