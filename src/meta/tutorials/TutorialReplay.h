#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// Points at the replay button after the first loss with an upgraded fighter.
class TutorialReplay : public FormBase {
public:
    void Replay_();
};

}  // namespace hf
