#include "session/guns/LightningDame.h"

#include "core/sound/SoundAndMusicController.h"
#include "engine/contacts/Contacts.h"
#include "engine/draw/Line.h"
#include "session/Done_GameController.h"
#include "session/guns/Hits.h"
#include "session/guns/ManageObjectPoolPlayer.h"
#include "session/units/Done_DestroyByContact.h"

namespace hf {
namespace {

constexpr int kLaserFighter = 4;
constexpr int kHum = 77;
constexpr float kRange = 10.f;
// How far the end reaches into what it hits.
constexpr float kBite = 0.25f;
// The length of the line's picture, and how many of them run up the line each second.
constexpr float kPatternLength = 1.5f, kPatternsPerSecond = 6.f;

void SetHumming(bool on) {
    const auto sounds = SoundAndMusicController::Instance();
    if (!sounds || sounds->GetisPlaySound(kHum) == on) return;
    if (on) {
        sounds->PlaySound(kHum);
    } else {
        sounds->StopSound(kHum);
    }
}

}  // namespace

void LightningDame::Open() {
    FormBase::Open();
    SetHumming(true);
    if (Light) Light->SetActive(true);
}

void LightningDame::Close() {
    FormBase::Close();
    SetHumming(false);
    if (Light) Light->SetActive(false);
}

// The sounds outlive the scene, which may be left with the laser open.
void LightningDame::OnDestroy() { SetHumming(false); }

void LightningDame::OnUpdate() {
    const Vec2 from = controller->fighter->Position();
    const bool held = ManageObjectPoolPlayer::holdsFire;
    const Hit hit = held ? Hit{} : Contacts::LineCast(from, from + Vec2{0.f, kRange}, colliderMask);
    object.SetPosition((hit ? hit.point : Vec2{from.x, kRange}) + Vec2{0.f, kBite});
    if (Light) Light->SetActive(isOpened && !held);
    if (!hit) return;

    TimeShowEffect += Time::Delta();
    if (TimeShowEffect <= resetLightDame) return;
    TimeShowEffect = 0.f;
    ShowSpark(prefabReciclePartical, top->Position(), ScalePatical, kLaserFighter);
    hit.collider->object.Get<Done_DestroyByContact>().TakeDamage(resetLightDame * lightdame);
}

void SetSizeBulletFighterLighning::OnLateUpdate() {
    const Vec2 start = object.Position();
    // An enemy may overlap the fighter, behind the muzzle.
    const Vec2 end{start.x, std::max(start.y, top->Position().y)};
    myline->points = {start, end};
    myline->tiling = (end.y - start.y) / kPatternLength;
    myline->offset = -std::fmod(Time::Now() * kPatternsPerSecond, 1.f);
    ball->SetPosition(end);
}

}  // namespace hf
