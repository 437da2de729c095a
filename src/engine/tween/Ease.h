#pragma once

namespace hf {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

// Maps a share of the time, 0 to 1, to a share of the way.
float Eased(Ease ease, float t);

}  // namespace hf
