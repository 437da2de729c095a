#pragma once

#include <string>
#include <string_view>

#include "engine/draw/Picture.h"

namespace hf {

// The picture of a reward key, such as "gold", "CountEpicBox", "Present3", "CountCardTranform0" or "skin2". Any other
// text gives a blank one, since an image with no picture at all is a white square.
inline Picture RewardPicture(std::string_view key) {
    const Picture picture = Picture::Find("rewards/" + std::string(key));
    return picture ? picture : Picture("kit/nothing");
}

}  // namespace hf
