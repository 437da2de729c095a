#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace hf {

// Fetches the web host's list of other games and of coin sales, for the service facade.
class Vek_Pellicor : public Component {
public:
    void OnStart() override;

private:
    Routine Load();
    void ReadList(const std::string& xml);
};

}  // namespace hf
