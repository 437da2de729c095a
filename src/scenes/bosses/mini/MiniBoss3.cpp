#include "scenes/bosses/BossBuilders.h"

namespace hf {

// STAND-IN
void BuildMiniBoss3(BossBody& body) { BuildStandInMiniBoss(body); }

}  // namespace hf
