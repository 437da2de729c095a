#pragma once

#include <string>
#include <string_view>

#include "core/texts/LanguageSheet.h"
#include "engine/scene/Component.h"

namespace hf {

// The notification that tells the labels of a new language.
inline constexpr std::string_view kChangeLanguage = "ChangeLanguage";

// Holds the sheet of the current language from the first scene on, and switches it.
class LocalizationManager : public Component {
public:
    static inline Ref<LocalizationManager> Current;
    static constexpr std::string_view missingTextString = "Localized text not found";

    LanguageSheet localizedText;

    void OnCreate() override;

    // The text of a key, or `missingTextString`.
    std::string GetLocalizedValue(std::string_view key) const;
    // Loads the sheet of that name, and has every label follow.
    void ChooseLanguage(std::string_view language);
};

// The text of a key in the current language. A key that the sheet lacks throws.
inline std::string Tr(std::string_view key) { return LocalizationManager::Current->localizedText[key]; }

}  // namespace hf
