#include "scenes/bosses/BossBuilders.h"

namespace hf {

// STAND-IN
void BuildMiniBoss9(BossBody& body) { BuildStandInMiniBoss(body); }

}  // namespace hf
