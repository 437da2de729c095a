/*
 * Checks text layout mostly by comparing sizes: a text that is wrapped, tagged or composed
 * differently must measure the same as a plain text whose lines are known. This keeps most checks
 * free of the font's actual widths. Where exact heights appear, they are those of a single line.
 */
#include "engine/draw/TextLayout.h"

#include <gtest/gtest.h>

namespace hf {
namespace {

// A box left at zero sets no limit, which gives the natural size to compare with.
Vec2 SizeOf(std::string_view text, Vec2 box = {}, TextStyle style = {}) { return TextLayout(text, style, box).Size(); }

TEST(TextLayout, WrapsBetweenWordsAsLineFeedsWould) {
    const float twoWords = SizeOf("hens lay").x;
    EXPECT_EQ(SizeOf("hens lay golden eggs", {SizeOf("golden eggs").x, 0.f}), SizeOf("hens lay\ngolden eggs"));
    EXPECT_EQ(SizeOf("hens lay   ", {twoWords, 0.f}), SizeOf("hens lay"));
    EXPECT_EQ(SizeOf("hens lay", {twoWords - 2.f, 0.f}), SizeOf("hens\nlay"));
    EXPECT_GT(SizeOf("a\n\nb").y, SizeOf("a\nb").y);
    // Text without spaces may break between its characters, here into two lines.
    EXPECT_EQ(SizeOf("にわとりがたまごをうむ", {200.f, 0.f}).y, SizeOf("a\nb").y);
}

TEST(TextLayout, ShrinksOnlyAsFarAsItMustAndMay) {
    const Vec2 full = SizeOf("Invulnerability");
    const TextStyle fitting{.minSize = 20.f};
    EXPECT_EQ(SizeOf("Invulnerability", full, fitting), full);

    const TextLayout shrunk("Invulnerability", fitting, full * 0.81f);
    EXPECT_FALSE(shrunk.Overflows());
    EXPECT_FLOAT_EQ(shrunk.Size().y, 24.f);

    // A word is not cut, however much room there is below it.
    const TextLayout tooLong("Invulnerability", fitting, {full.x * 0.5f, 500.f});
    // Shrinking stops at minSize, so the line stays 20 high and runs out of the box sideways.
    EXPECT_TRUE(tooLong.Overflows());
    EXPECT_FLOAT_EQ(tooLong.Size().y, 20.f);
    EXPECT_TRUE(TextLayout("two\nlines", {}, {500.f, 40.f}).Overflows());
}

TEST(TextLayout, ReadsColourTagsAndLeavesAllElseAsText) {
    // An unknown colour or an unfinished tag stays as text, a stray closing tag vanishes, and each
    // byte of a cut-off character becomes a replacement mark.
    const std::pair<const char*, const char*> cases[] = {
        {"a <color=#ff0>b <color=red>c</color></color> d", "a b c d"},
        {"<COLOR=#FFCC00>SHOUTED</COLOR>", "SHOUTED"},
        {"</color>stray<color=red>", "stray"},
        {"<< 1 < 2 >>", "<< 1 < 2 >>"},
        {"<color=nonsense>x<color=", "<color=nonsense>x<color="},
        {"cut \xe1\xba", "cut \uFFFD\uFFFD"},
    };
    for (const auto& [marked, plain] : cases) {
        EXPECT_EQ(WithoutTags(marked), plain);
        EXPECT_EQ(SizeOf(marked), SizeOf(plain)) << marked;
    }
}

TEST(TextLayout, KnowsVietnamese) {
    EXPECT_EQ(ToUpper("Đang tải trứng gà"), "ĐANG TẢI TRỨNG GÀ");
    EXPECT_EQ(SizeOf("a\u0309"), SizeOf("ả"));
}

}  // namespace
}  // namespace hf
