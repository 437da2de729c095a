#pragma once

#include <map>
#include <vector>

#include "engine/scene/Object.h"

namespace hf {

class Image;

// Warns of the formations that come from below, where the fighter is.
class Warning : public Component {
public:
    struct Sign {
        Ref<Object> root;
        std::vector<Ref<Image>> blinking;
        std::vector<Ref<Object>> pulsing;
    };
    // By formation number.
    std::map<int, Sign> nguyhiemObj;

    // Shows the sign of a wave's formation for four seconds, if it has one.
    void SetSoHieuWave(int NoWay);
    void SetActiveFalseAll() const;

private:
    Routine Show(Sign sign) const;
};

}  // namespace hf
