#include "scenes/bosses/BossBuilders.h"

namespace hf {

// STAND-IN
void BuildMiniBoss12(BossBody& body) { BuildStandInMiniBoss(body); }

}  // namespace hf
