#include "scenes/bosses/BossBuilders.h"

namespace hf {

// STAND-IN
void BuildMiniBoss7(BossBody& body) { BuildStandInMiniBoss(body); }

}  // namespace hf
