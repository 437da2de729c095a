/*
 * Holds the English and Vietnamese sheets against each other and against the keys that the game
 * uses, then checks how labels turn a key into shown text. Keys are gathered from the sheets, from
 * labels in the running scenes and from string literals in the source files, since no one of these
 * places names them all. Further tests cover faulty sheets, a change of language while labels are
 * live or hidden, and plural endings.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/texts/LocalLabel.h"
#include "core/texts/LocalizationManager.h"
#include "core/texts/PopupPaper.h"
#include "core/texts/TextCase.h"
#include "engine/base/Data.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

namespace hf {
namespace {

class TextsTest : public GameTest {
protected:
    void ExpectInBothSheets(const std::string& key, const std::string& user) const {
        // These checks do not stop the test, so one run lists the missing keys together with their
        // users.
        EXPECT_TRUE(english.Find(key)) << "paperEN lacks the key " << key << " of " << user;
        EXPECT_TRUE(vietnamese.Find(key)) << "paperVI lacks the key " << key << " of " << user;
    }

    // Searches the text of a source file for calls that take a key, and checks the literal that
    // follows each one.
    void ExpectKeysOfSourceFile(const std::filesystem::path& file) const {
        const std::string code = (std::ostringstream() << std::ifstream(file).rdbuf()).str();
        for (const std::string_view call : {"Tr(\"", "GetLocalizedValue(\"", "LanguageCurrent[\""}) {
            for (auto at = code.find(call); at != code.npos; at = code.find(call, at + 1)) {
                const auto begin = at + call.size(), end = code.find('"', begin);
                // A literal closed directly by a bracket is a complete key. One followed by
                // anything else, such as a plus sign, is only a piece of a key put together at run
                // time and cannot be looked up.
                const bool isWholeKey = code[end + 1] == ')' || code[end + 1] == ']';
                if (isWholeKey) ExpectInBothSheets(code.substr(begin, end - begin), file.filename());
            }
        }
    }

    static std::string Shown(const std::function<void(LocalizedText&)>& setUp) {
        const Object& label = Scene::Root().BuildChild("Label", [&](Object& object) {
            // This text survives only if the label leaves it alone, which is how a test recognises
            // an untranslated label.
            object.Add<Text>("untouched");
            setUp(object.Add<LocalizedText>());
        });
        return label.Get<Text>().text;
    }

    const LanguageSheet english = LanguageSheet::Load("paperEN"), vietnamese = LanguageSheet::Load("paperVI");
};

TEST_F(TextsTest, BothSheetsHaveEveryKeyThatEitherHasOrTheGameNames) {
    // Checking in both directions is what makes the two sets of keys equal.
    for (const auto& [key, text] : english.Entries()) ExpectInBothSheets(key, "paperEN");
    for (const auto& [key, text] : vietnamese.Entries()) ExpectInBothSheets(key, "paperVI");

    for (const auto enter : {EnterHome, EnterGameplay}) {
        enter();
        for (const auto* label : Scene::FindAll<LocalTextFormLanguage>()) {
            ExpectInBothSheets(label->name, label->Describe());
        }
        for (const auto* label : Scene::FindAll<LocalizedText>()) {
            // A label without a key of its own is allowed, for example one composed of several
            // parts.
            if (!label->key.empty()) ExpectInBothSheets(label->key, label->Describe());
        }
    }
    for (const auto& file : std::filesystem::recursive_directory_iterator(HENFALL_SOURCES)) {
        if (file.is_regular_file()) ExpectKeysOfSourceFile(file);
    }
}

TEST_F(TextsTest, AFaultySheetNamesTheKey) {
    using testing::HasSubstr, testing::ThrowsMessage;
    // A repeated key is an error, not a silent replacement of the first text.
    EXPECT_THAT([] { LanguageSheet::Parse("<p><Egg>a</Egg><Egg>b</Egg></p>", "x"); },
                ThrowsMessage<DataError>(HasSubstr("Egg")));
    EXPECT_THAT([this] { english["Omelette"]; }, ThrowsMessage<DataError>(HasSubstr("Omelette")));
    EXPECT_THROW(LanguageSheet::Parse("<p><Egg></p>", "x"), DataError);
}

TEST_F(TextsTest, ALanguageChangeRelabelsWhatShowsAndWhatIsShownLater) {
    EnterHome();
    Object& label = Scene::Root().BuildChild("Label", [](Object& object) {
        object.Add<Text>();
        object.Add<LocalTextFormLanguage>().name = "Victory";
    });
    const auto switchTo = [](LanguageChoose language) {
        ClassPlayerPreft::SetLanguage.Set(int(language));
        PopupPaper::Current->UpdateLanguage();
    };

    switchTo(LanguageChoose::paperVI);
    EXPECT_EQ(label.Get<Text>().text, "Chiến thắng");
    EXPECT_EQ(PopupPaper::Current->Q2[0], vietnamese["QO_1"]);
    EXPECT_EQ(PopupPaper::Current->Q2[124], vietnamese["DailyTask24_"]);

    // A label that is inactive during the switch must pick up the new language when it is next
    // enabled.
    label.SetActive(false);
    switchTo(LanguageChoose::paperEN);
    label.SetActive(true);
    EXPECT_EQ(label.Get<Text>().text, "Victory");
}

TEST_F(TextsTest, LabelRulesCoverVietnamese) {
    ClassPlayerPreft::SetLanguage.Set(1);
    ColdStart();
    EXPECT_EQ(Shown([](LocalizedText& label) {
                  label.key = "claim";
                  label.isHaveSpecial4 = true;
              }),
              "<< NHẬN >>");
    EXPECT_EQ(Shown([](LocalizedText& label) {
                  // The first part is translated and the second, lacking a key, is used as
                  // written. Each word then gets a capital, so "đẸp" becomes "Đẹp" while "VIP"
                  // stays whole. A space follows every part, hence the one at the end.
                  label.multiKeyTexts = {{"Victory", ""}, {"", "đẸp VIP"}};
                  label.isSmallText = label.isUpperAllFrChar = true;
              }),
              "Chiến Thắng Đẹp VIP ");
    EXPECT_EQ(Shown([](LocalizedText& label) { label.isNotLocalize = true; }), "untouched");
    // Unlike the sheet's own lookup, which throws, the manager answers an unknown key with a fixed
    // text.
    EXPECT_EQ(LocalizationManager::Current->GetLocalizedValue("Omelette"), "Localized text not found");
}

// The brackets of an ending go away with the ending for a count of 1 and without it for other
// counts, 0 included. A bracketed word such as "(soon)" and an unclosed bracket stay as they are.
TEST(CountedTest, APluralEndingShowsForEveryCountButOne) {
    const struct {
        std::string_view text;
        long long count;
        std::string_view shown;
    } cases[] = {
        {"Upgrade a fighter 1 time(s)", 1, "Upgrade a fighter 1 time"},
        {"Use 2 booster(s)", 2, "Use 2 boosters"},
        {"Beat 0 boss(es) on Easy", 0, "Beat 0 bosses on Easy"},
        {"Open 1 lucky box(es) (soon)", 1, "Open 1 lucky box (soon)"},
        {"Cấp (s) giữ nguyên (", 3, "Cấp s giữ nguyên ("},
    };
    for (const auto& [text, count, shown] : cases) EXPECT_EQ(Counted(text, count), shown) << text;
}

}  // namespace
}  // namespace hf
