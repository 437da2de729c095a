#include "scenes/bosses/BossBuilders.h"

namespace hf {

// STAND-IN
void BuildMiniBoss14(BossBody& body) { BuildStandInMiniBoss(body); }

}  // namespace hf
