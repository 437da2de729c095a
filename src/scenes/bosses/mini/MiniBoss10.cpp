#include "scenes/bosses/BossBuilders.h"

namespace hf {

// STAND-IN
void BuildMiniBoss10(BossBody& body) { BuildStandInMiniBoss(body); }

}  // namespace hf
