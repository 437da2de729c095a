#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace hf {

class Text;

// Keeps the `Text` beside it in the current language. Switch it off to write the text by hand.
class LocalLabel : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    // Writes the label now.
    void ChangeLanguage();

private:
    virtual void Apply(Text& label) = 0;
};

// A label that shows one text of the sheet as it stands, or in capitals.
class LocalTextFormLanguage : public LocalLabel {
public:
    std::string name;
    bool isUpper = false;

private:
    void Apply(Text& label) override;
};

// One piece of a label: a literal, or else the text of a key.
struct MultiKeyText {
    std::string key;
    std::string stringText;
};

// A label in italics, with rules for its case and ending. A key that the sheet lacks shows as such.
class LocalizedText : public LocalLabel {
public:
    bool isNotLocalize = false;
    std::string key;
    // When there are any, they are joined in place of `key`, each followed by a space.
    std::vector<MultiKeyText> multiKeyTexts;
    // The body font. Otherwise it is the title font, in capitals.
    bool isSmallText = false;
    bool isUpper = false, isLower = false;
    // A capital at the start of the text, and at the start of every word.
    bool isUpperFrChar = false, isUpperAllFrChar = false;
    // The endings ":", "..." and ">>", and the frame "<< >>".
    bool isHaveSpecial = false, isHaveSpecial2 = false, isHaveSpecial3 = false, isHaveSpecial4 = false;

private:
    void Apply(Text& label) override;
    std::string Joined() const;
    std::string WithRules(std::string text) const;
};

}  // namespace hf
