#include "scenes/bosses/BossBuilders.h"

namespace hf {

// STAND-IN
void BuildMiniBoss4(BossBody& body) { BuildStandInMiniBoss(body); }

}  // namespace hf
