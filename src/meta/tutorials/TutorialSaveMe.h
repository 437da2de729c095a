#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// Points at the first revive, which is free.
class TutorialSaveMe : public FormBase {
public:
    // The hand, which waits for the offer to spring open.
    Ref<Object> SaveMeTutorial;

    void Open() override;
    void ReSpawByTutorial();
};

}  // namespace hf
