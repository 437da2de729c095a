#include "scenes/bosses/BossBuilders.h"

namespace hf {

// STAND-IN
void BuildMiniBoss13(BossBody& body) { BuildStandInMiniBoss(body); }

}  // namespace hf
