#pragma once

#include "engine/scene/Component.h"
#include "session/fighter/ManageSekeletonPlayer.h"
#include "session/guns/Turn_Off_Fire.h"

namespace hf {

// The base of the seven guns. A gun's object also carries its fighter's look.
class MainShoot : public Component, public Turn_Off_Fire {
public:
    int idFighter = 0;
    Ref<Rig> _skeletonAnimationFighter;
    EffFighterOrTransformer effFighterOrTransformers;
};

}  // namespace hf
