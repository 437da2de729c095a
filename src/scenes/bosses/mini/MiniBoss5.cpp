#include "scenes/bosses/BossBuilders.h"

namespace hf {

// STAND-IN
void BuildMiniBoss5(BossBody& body) { BuildStandInMiniBoss(body); }

}  // namespace hf
