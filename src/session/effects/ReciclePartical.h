#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/draw/Picture.h"
#include "engine/scene/Template.h"
#include "session/IMethorInGame.h"

namespace hf {

class Particles;

// Paints an effect's particles in a fighter's colour.
class ControllParticeSystem : public Component {
public:
    std::vector<Ref<Particles>> MyParticleSystem;
    // By fighter number: plain, and in its skin.
    std::vector<Color> myColorbasic, myColorSkin;
    // By particle system, when the skin also changes their pictures: plain, and in the skin.
    std::vector<Picture> myPictureBasic, myPictureSkin;
    bool isHasSkin = false;

    void SetColor(int NoOfColor) const;
    void SetPictures() const;
};

// An explosion or a spark, which goes back to its pool after a set time.
class ReciclePartical : public Component, public IMethorInGame {
public:
    float timeToRecylce = 1.f;
    // May be absent. Set the two fields after it before the start.
    Ref<ControllParticeSystem> colors;
    int idColor = 0;
    bool isHasSkin = false;

    void RunIMethorInGame() override;
    void Stop() override;
    void OnUpdate() override;

private:
    float countTime = 0.f;
    bool isCount = false;
};

// Spawns an effect under the session controller, scales it, starts it and enters it in the session's list.
ReciclePartical& ShowEffect(const Template<ReciclePartical>& effect, Vec2 position, float scale, int idColor = 0,
                            bool isHasSkin = false);

}  // namespace hf
