#include "scenes/bosses/BossBuilders.h"

namespace hf {

// STAND-IN
void BuildMiniBoss2(BossBody& body) { BuildStandInMiniBoss(body); }

}  // namespace hf
