/*
 * Loads the preferred sheet for the one instance that registers, and swaps it on request.
 */
#include "core/texts/LocalizationManager.h"

#include "core/util/Singleton.h"
#include "engine/base/Notifications.h"

namespace hf {

void LocalizationManager::OnCreate() {
    if (RegisterKept(Current, *this)) localizedText = LanguageSheet::Load(NameOf(PreferredLanguage()));
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key) const {
    const std::string* text = localizedText.Find(key);
    return text ? *text : std::string(missingTextString);
}

void LocalizationManager::ChooseLanguage(std::string_view language) {
    // Labels read the sheet while the notification runs, so it is replaced first. A load that
    // throws keeps the old sheet and notifies nobody.
    localizedText = LanguageSheet::Load(language);
    Notifications::Named(kChangeLanguage).Emit();
}

}  // namespace hf
