#include "scenes/bosses/BossBuilders.h"

namespace hf {

// STAND-IN
void BuildMiniBoss6(BossBody& body) { BuildStandInMiniBoss(body); }

}  // namespace hf
