/*
 * Switches on contacts between pairs of collision layers; `kEnemyTargetLayer` is in no pair here
 * and is named in `kShootableMask` instead.
 */
#include "session/Layers.h"

#include "engine/contacts/Contacts.h"

namespace hf {

void LetLayersMeet() {
    for (int layer : {kEnemyLayer, kEnemyCoreLayer, kEnemyShotLayer, kPatternShotLayer, kDropLayer})
        Contacts::Let(kPlayerLayer, layer);
    Contacts::Let(kDropLayer, kCatcherLayer);
    Contacts::Let(kEnemyLayer, kWallLayer);
    Contacts::Let(kEnemyShotLayer, kWallLayer);
}

}  // namespace hf
