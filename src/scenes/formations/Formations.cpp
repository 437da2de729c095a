/*
 * Creates the numbered formations under one parent object, files each in the wave manager by its
 * number, and links them to the spawner and to an idle motion.
 */
#include "formations/LV1_W1_ALL.h"
#include "formations/SpecialFormations.h"
#include "scenes/Assemblies.h"
#include "scenes/Stage.h"
#include "waves/InfoWave.h"
#include "waves/WaveManager.h"

namespace hf {
namespace {

LV1_W1_ALL& AddIdleMotion(Object& object, InfoWave& spawner) {
    auto& idle = object.Add<LV1_W1_ALL>();
    idle.EnemyLevel12Controll = spawner;
    // Endless waves name no option.
    idle.newOption = IdleOption::Sway;
    return idle;
}

Formation& AddFormation(Object& object, int number) {
    switch (number) {
        case 2: return object.Add<Type2>();
        case 30: return object.Add<Type30>();
        case 35: return object.Add<Type35>();
        default: return object.Add<Formation>(number);
    }
}

}  // namespace

void AddFormations(Stage& stage) {
    InfoWave& spawner = *stage.waves->infoWave;
    Object& all = stage.root.AddChild("Formations");
    LV1_W1_ALL& shared = AddIdleMotion(all, spawner);
    for (int number = 1; number <= kFormationCount; ++number) {
        Formation& formation = AddFormation(all.AddChild("Type" + std::to_string(number)), number);
        formation.EnemyLevel12Controll = spawner;
        // Formation 2 gets an idle motion on its own object, while the others are given the single
        // one that sits on the parent.
        formation.Lv1W1All = number == 2 ? AddIdleMotion(formation.object, spawner) : shared;
        stage.waves->formations[std::size_t(number)] = formation;
        // The group count is read from the table of the finished formation, so this must come
        // after AddFormation. Slot 0 is left alone, as numbers start at 1.
        spawner.countenemy[std::size_t(number)].groupEnemy = formation.table.groups;
    }
}

}  // namespace hf
