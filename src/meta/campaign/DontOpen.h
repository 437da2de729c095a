#pragma once

#include "core/screens/FormBase.h"

namespace hf {

class ChosenLvByRayCast;
class Text;

// The hub's notice that a level or a mode is still locked.
class DontOpen : public FormBase {
public:
    enum class LOCK { LockLevel, LockEndless, LockBoss };

    Ref<ChosenLvByRayCast> chosen;
    Ref<Text> txtInfo;

    // Shows the notice, and freezes the map.
    void SetText(LOCK typeLock);
    // The map takes taps again a moment later.
    void Close() override;
};

}  // namespace hf
