/*
 * Settles the language at start, has `LocalizationManager` load its sheet, and copies texts from
 * it into fields and arrays that can be read without a key. `UpdateLanguage` drives it all: the
 * sheet must be loaded before it is copied, and copied before `UpdateText` reads it. A key missing
 * from the sheet throws and ends the update there.
 */
#include "core/texts/PopupPaper.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "core/startup/DestroyLoading.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/texts/LocalizationManager.h"
#include "core/util/Singleton.h"

namespace hf {
namespace {

// Pairs each field with its key, which may differ from the field's name, as for `TestFighter1`.
constexpr std::pair<std::string PopupPaper::*, std::string_view> kNamedTexts[] = {
    {&PopupPaper::YourTime, "YourTime"},
    {&PopupPaper::Unknow, "Unknow"},
    {&PopupPaper::Progress, "Progress"},
    {&PopupPaper::Calculating, "Calculating"},
    {&PopupPaper::WAVE, "WAVE"},
    {&PopupPaper::TestFighter1, "TestFighter"},
    {&PopupPaper::NameBossInGame, "NameBossInGame"},
    {&PopupPaper::Level1, "Level1"},
};

constexpr std::size_t kLastQuest = 12, kFirstDailyTask = 100;

template <std::size_t N>
void CopyNumbered(const LanguageSheet& sheet, std::string_view stem, std::array<std::string, N>& texts) {
    // The array's size sets the keys that the sheet must have: 31 names need "NameBoss0" to
    // "NameBoss30".
    for (std::size_t i = 0; i < N; ++i) texts[i] = sheet[fmt::format("{}{}", stem, i)];
}

}  // namespace

void PopupPaper::OnCreate() { RegisterKept(Current, *this); }

void PopupPaper::OnDestroy() { spdlog::debug("Destroy Language"); }

void PopupPaper::UpdateLanguage() {
    using ClassPlayerPreft::SetLanguage;
    const LanguageChoose language = PreferredLanguage();
    LocalizationManager::Current->ChooseLanguage(NameOf(language));
    LanguageCurrent = LocalizationManager::Current->localizedText;
    spdlog::debug(language == LanguageChoose::paperVI ? "Set VIET Nam" : "Set English");
    // Stored only when there is no choice yet, so later starts keep this language even if the
    // device's changes.
    if (!SetLanguage.Exists()) SetLanguage.Set(int(language));

    UpdateText();
    // Released last, when the texts are in place.
    if (cover) cover->IsNext3 = true;
}

void PopupPaper::UpdateText() {
    const LanguageSheet& sheet = LanguageCurrent;
    for (const auto& [field, key] : kNamedTexts) this->*field = sheet[key];
    CopyNumbered(sheet, "NameBoss", NameBoss);

    for (std::size_t i = 0; i <= kLastQuest; ++i) {
        // The first quest's keys are spelled with the letter O.
        const std::string stem = i == 0 ? "QO" : fmt::format("Q{}", i);
        // Quest 3 takes its halves from "Q3_0" and "Q3_1".
        Q[i] = sheet[stem + "_0"];
        Q2[i] = sheet[stem + "_1"];
    }
    // Index 100 reads "DailyTask0" and "DailyTask0_", and index 124 reads "DailyTask24" and
    // "DailyTask24_". Entries 13 to 99 stay empty.
    for (std::size_t i = kFirstDailyTask; i < Q.size(); ++i) {
        const std::string stem = fmt::format("DailyTask{}", i - kFirstDailyTask);
        Q[i] = sheet[stem];
        Q2[i] = sheet[stem + "_"];
    }
}

}  // namespace hf
