#pragma once

#include <array>
#include <map>
#include <string>

#include "core/screens/FormBase.h"
#include "engine/base/Color.h"

namespace hf {

class Text;

// Shows all that the player owns.
class FormInventory : public FormBase {
public:
    // The tint of what is not owned.
    Color colorDark;
    // The labels of the boosters and the boxes, by their stored counters.
    std::map<std::string, Ref<Text>> count;
    // By fighter: the ship, its skin, and the skin's pieces.
    std::array<Ref<Image>, kFighterCount> fighters, fightersSkin;
    std::array<Ref<Text>, kFighterCount> fightersSetPuzzle;

    void Open() override;
    void Close() override;

private:
    void OnEnableInVentory() const;
};

}  // namespace hf
