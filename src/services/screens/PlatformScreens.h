#pragma once

#include <array>

#include "core/screens/FormBase.h"
#include "platform/GameServices.h"

namespace hf {

class HouseAdScreen;
class Text;

// Asks for the player's consent to chosen tips, on the loading cover. Unanswered, it leaves with the cover: it fades
// out slowly, and while it fades it no longer answers but still stops the click that was meant for it. One that was
// up for less than that, which no one can have aimed at, goes at once.
class ConsentForm : public FormBase {
public:
    static constexpr float kLeaveSeconds = 0.8f;

    void Open() override;
    void Answer(bool agreed);
    void OnUpdate() override;
    void Close() override;

private:
    Routine Leave();

    bool leaving = false;
    float openedAt = 0.f;
};

// The three local leaderboards, side by side.
class LocalBoardsScreen : public FormBase {
public:
    // For the campaign, boss mode and endless mode.
    std::array<std::array<Ref<Text>, LocalGameServices::kRows>, 3> scores;

    void Open() override;
    void Close() override;
};

// Gives the platform's clients their turn in every frame, and opens the screens that they ask for. On a phone those
// screens would be the platform's own.
class PlatformScreens : public Component {
public:
    Ref<HouseAdScreen> ad;
    Ref<ConsentForm> consent;
    Ref<LocalBoardsScreen> boards;

    void OnUpdate() override;
};

}  // namespace hf
