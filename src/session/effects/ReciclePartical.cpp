/*
 * Runs short effects from spawn to recycling. ShowEffect fills in the scale and colour fields and
 * launches the instance; its start paints the particles and opens the clock, and the update calls
 * Stop when the time is up.
 */
#include "session/effects/ReciclePartical.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/draw/Particles.h"
#include "session/Done_GameController.h"

namespace hf {

void ControllParticeSystem::SetColor(int NoOfColor) const {
    const Color color = (isHasSkin ? myColorSkin : myColorbasic).at(NoOfColor);
    for (const auto& particles : MyParticleSystem) particles->color = color;
}

void ControllParticeSystem::SetPictures() const {
    const std::vector<Picture>& pictures = isHasSkin ? myPictureSkin : myPictureBasic;
    // The shorter list sets the limit: particle systems without a picture of their own keep what
    // they have, and an empty list changes nothing.
    for (std::size_t i = 0; i < std::min(pictures.size(), MyParticleSystem.size()); ++i)
        MyParticleSystem[i]->pictures = {pictures[i]};
}

void ReciclePartical::RunIMethorInGame() {
    isCount = true;
    if (!colors) return;
    // A pooled instance still wears the colours of its previous use, so they are applied again at
    // each start.
    colors->isHasSkin = isHasSkin;
    colors->SetColor(idColor);
    colors->SetPictures();
}

void ReciclePartical::Stop() {
    // The check allows Stop on an effect that is already back in its pool. The clock is cleared as
    // well, or the next use would end early.
    if (Pool::IsSpawned(object)) Pool::Recycle(object);
    isCount = false;
    countTime = 0.f;
}

void ReciclePartical::OnUpdate() {
    if (!isCount) return;
    countTime += Time::Delta();
    if (countTime > timeToRecylce) Stop();
}

ReciclePartical& ShowEffect(const Template<ReciclePartical>& effect, Vec2 position, float scale, int idColor,
                            bool isHasSkin) {
    Done_GameController& session = *Done_GameController::Current;
    ReciclePartical& shown = effect.Spawn(position, 0.f, &session.object);
    shown.object.SetScale(scale);
    // These fields must be set before the launch, because the start reads them to paint the
    // particles.
    shown.idColor = idColor;
    shown.isHasSkin = isHasSkin;
    session.Launch(shown);
    return shown;
}

}  // namespace hf
