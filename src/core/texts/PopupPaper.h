#pragma once

#include <array>
#include <string>

#include "core/texts/LanguageSheet.h"
#include "engine/scene/Component.h"

namespace hf {

class DestroyLoading;

// Chooses the language on the home scene's first frame, and keeps the texts that screens put together by hand.
class PopupPaper : public Component {
public:
    static inline Ref<PopupPaper> Current;

    // The cold start's cover, which waits for the texts.
    Ref<DestroyLoading> cover;

    LanguageSheet LanguageCurrent;
    // Texts that the waves' titles and the quests put together by hand.
    std::string WAVE, TestFighter1, NameBossInGame, Level1, YourTime, Unknow, Progress, Calculating;
    // The two halves of a goal's sentence, by its counter: quests are 0 to 12, and daily tasks 100 to 124.
    std::array<std::string, 125> Q, Q2;
    std::array<std::string, 31> NameBoss;

    void OnCreate() override;
    void OnStart() override { UpdateLanguage(); }
    void OnDestroy() override;

    // Loads the stored language, or else chooses and stores one, and has every label follow.
    void UpdateLanguage();

private:
    void UpdateText();
};

}  // namespace hf
