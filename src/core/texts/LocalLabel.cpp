/*
 * Fills the `Text` on the same object with words of the current language, when the component is
 * enabled and again at each `kChangeLanguage` notification until it is disabled. `ChangeLanguage`
 * finds the `Text` and leaves the wording to the subclass's `Apply`. Both subclasses read through
 * `LocalizationManager::Current`, so it must be set before a label is enabled.
 */
#include "core/texts/LocalLabel.h"

#include "core/texts/LocalizationManager.h"
#include "core/texts/TextCase.h"
#include "engine/base/Notifications.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace hf {

void LocalLabel::OnEnable() {
    Notifications::Named(kChangeLanguage).Connect(this, [this] { ChangeLanguage(); });
    // The connection reports only later changes, so a language switched while the label was off is
    // caught up here.
    ChangeLanguage();
}

void LocalLabel::OnDisable() { Notifications::Named(kChangeLanguage).Disconnect(this); }

void LocalLabel::ChangeLanguage() {
    if (Text* label = object.Find<Text>()) Apply(*label);
}

void LocalTextFormLanguage::Apply(Text& label) { label.text = isUpper ? ToUpper(Tr(name)) : Tr(name); }

void LocalizedText::Apply(Text& label) {
    if (isNotLocalize) return;
    const std::string text = Joined();
    // `FirstLetterToUpperCase` throws on an empty text, so the label keeps what it has.
    if (text.empty() && isUpperFrChar) return;
    label.text = WithRules(text);
    label.style.italic = true;
    label.style.weight = isSmallText ? FontWeight::SemiBold : FontWeight::ExtraBold;
}

std::string LocalizedText::Joined() const {
    const LocalizationManager& texts = *LocalizationManager::Current;
    if (multiKeyTexts.empty()) return texts.GetLocalizedValue(key);
    std::string joined;
    for (const MultiKeyText& piece : multiKeyTexts) {
        // The last piece keeps its space too: "A" and "B" give "A B ".
        joined += (piece.stringText.empty() ? texts.GetLocalizedValue(piece.key) : piece.stringText) + " ";
    }
    return joined;
}

// The order decides between flags that are set together. Lower case overrides capitals, and the
// first letter is raised after both: with `isLower` and `isUpperFrChar`, "play NOW" ends as "Play
// now".
std::string LocalizedText::WithRules(std::string text) const {
    if (isUpper || !isSmallText) text = ToUpper(text);
    if (isLower) text = ToLower(text);
    if (isUpperFrChar) text = FirstLetterToUpperCase(text);
    if (isUpperAllFrChar) text = ToTitleCase(text);
    if (isHaveSpecial) text += ":";
    if (isHaveSpecial2) text += "...";
    if (isHaveSpecial3) text += ">>";
    return isHaveSpecial4 ? "<< " + text + " >>" : text;
}

}  // namespace hf
