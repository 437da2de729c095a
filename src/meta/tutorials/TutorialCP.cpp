/*
 * Plays an endless demonstration in which a routine draws a step, waits and moves on. All the
 * numbers shown come from `count`, and no real fighter is read.
 */
#include "meta/tutorials/TutorialCP.h"

#include <fmt/core.h>

#include "core/sound/SoundAndMusicController.h"
#include "core/texts/LocalizationManager.h"
#include "engine/ui/Text.h"

namespace hf {

void TutorialCP::OnEnable() {
    constexpr std::string_view kParagraph = "<color=yellow>{}</color>{}\n<color=#61DFFFFF>{}</color> \n";
    Tutorial->text = fmt::format(kParagraph, Tr("Fighter_CP"), Tr("Fighter_CPDN"), Tr("Each_CPDN")) + "\n" +
                     fmt::format(kParagraph, Tr("total_CP"), Tr("Total_CPDN"), Tr("IncreaseCP"));
    StartRoutine(Demonstrate());
}

Routine TutorialCP::Demonstrate() {
    while (true) {
        ShowStep();
        co_await Seconds(fireRate);
        // Runs from 0 to 9 and starts over, so the power goes from 10/20 to 19/20 and then back to
        // 10/20.
        count = (count + 1) % 10;
        Sounds().PlaySound(Sfx::kCoin);
    }
}

void TutorialCP::ShowStep() const {
    // At a count of 3, bars 0 to 2 are lit, and the texts below read 13/20, 7500, 19500 and 6500.
    for (int bar = 0; bar < Power_char->ChildCount(); ++bar) Power_char->Child(bar).Child(0).SetActive(bar < count);
    Power_text->text = fmt::format("{}/20", count + 10);
    CP1->text = fmt::format("<color=yellow>{}</color> {}", Tr("Fighter_CP"), count * 1500 + 3000);
    CP2->text = fmt::format("<color=yellow>{}</color> {}", Tr("total_CP"), count * 1500 + 15000);
    coin->text = std::to_string(count * 500 + 5000);
}

}  // namespace hf
