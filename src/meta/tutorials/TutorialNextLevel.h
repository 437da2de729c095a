#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// Points at the next-level button after the first victory.
class TutorialNextLevel : public FormBase {
public:
    void Open() override;
    void NextLevel();

private:
    void Next() const;
};

}  // namespace hf
