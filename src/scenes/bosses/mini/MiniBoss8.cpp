#include "scenes/bosses/BossBuilders.h"

namespace hf {

// STAND-IN
void BuildMiniBoss8(BossBody& body) { BuildStandInMiniBoss(body); }

}  // namespace hf
