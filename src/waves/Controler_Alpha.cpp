/*
 * Words the title of a wave and brings it on screen after a wait. `SetStringNameLv` only stores
 * the words; `RunIMethorInGame` starts the routine that puts them into the text, and `Stop` clears
 * the text and ends a routine that is still waiting.
 */
#include "waves/Controler_Alpha.h"

#include <fmt/format.h>

#include "core/state/ClassPlayerPreft.h"
#include "core/state/SessionState.h"
#include "core/texts/PopupPaper.h"
#include "engine/ui/Text.h"
#include "waves/WaveManager.h"

namespace hf {
namespace {

// The first title waits for the fighter's fly-in.
constexpr float kFirstTitleDelay = 3.f;

}  // namespace

void Controler_Alpha::SetStringNameLv(int wave, int sowave) {
    const Ref<PopupPaper> texts = PopupPaper::Current;
    if (!texts) return;
    // The sheets' word ends in a blank, which the endless titles rely on.
    const std::string word = texts->WAVE.substr(0, texts->WAVE.find_last_not_of(' ') + 1);
    const auto counted = [&](int number) { return fmt::format("{} {}/{}", word, number, sowave); };
    // The try-out flag outranks the play type. Its count starts at 0, so wave 1 of 5 reads "2/5",
    // and wave 0 gets a text of its own.
    if (ClassPlayerPreft::isTestSkin.Get() != 0) {
        stringTitleLevel = wave == 0 ? texts->TestFighter1 : counted(wave + 1);
    } else if (Playing(PlayType::kBoss)) {
        stringTitleLevel = texts->NameBoss.at(ClassPlayerPreft::showing_boss.Get());
    } else {
        stringTitleLevel = counted(wave);
    }
}

void Controler_Alpha::RunIMethorInGame() { StartRoutine(Show(WaveManager::Current->isFirst ? kFirstTitleDelay : 0.f)); }

void Controler_Alpha::Stop() {
    myText->text.clear();
    myani->SetEnabled(false);
    StopAllRoutines();
}

Routine Controler_Alpha::Show(float delay) {
    myani->SetEnabled(false);
    co_await Seconds(delay);
    // Read after the wait, so words stored during the delay are still the ones shown.
    myText->text = stringTitleLevel;
    myani->SetEnabled(true);
}

}  // namespace hf
