#include "scenes/bosses/BossBuilders.h"

namespace hf {

// STAND-IN
void BuildMiniBoss11(BossBody& body) { BuildStandInMiniBoss(body); }

}  // namespace hf
