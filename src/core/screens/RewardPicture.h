#pragma once

#include <string>
#include <string_view>

#include "engine/draw/Picture.h"

namespace hf {

// The picture of a reward key, such as "gold", "CountEpicBox", "Present3", "CountCardTranform0" or "skin2"; no picture
// for any other text.
inline Picture RewardPicture(std::string_view key) { return Picture::Find("rewards/" + std::string(key)); }

}  // namespace hf
