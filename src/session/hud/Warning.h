#pragma once

#include "engine/scene/Object.h"

namespace hf {

// STAND-IN
class Warning : public Component {
public:
    void SetSoHieuWave(int /*NoWay*/) {}
    void SetActiveFalseAll() {}
};

}  // namespace hf
