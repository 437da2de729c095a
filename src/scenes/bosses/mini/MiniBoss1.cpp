#include "scenes/bosses/BossBuilders.h"

namespace hf {

// STAND-IN
void BuildMiniBoss1(BossBody& body) { BuildStandInMiniBoss(body); }

}  // namespace hf
