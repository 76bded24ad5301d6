/*
 * Checks how text becomes positioned lines and pictures, from decoding UTF-8 through wrapping,
 * shrinking and aligning to the size of a label. Most expectations are plain arithmetic on a
 * Chinese character being as wide as the font size. Lines are compared as text with a bar after
 * each, positions through their pens, and painted results pixel by pixel. The label tests also
 * replace font files to see what remains when one is missing or damaged.
 */
#include "Engine/Graphics/TextLayout.h"

#include "Engine/Base/Utf8.h"
#include "Engine/Nodes/Label.h"
#include "Tests/Support/SceneTest.h"
#include "Tests/Support/TempDirectory.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

/// At the default size of 20, a Chinese character is 20 wide.
TextLayout layOut(std::string_view text, Size area) {
    TextStyle style;
    style.area = area;
    return {text, style};
}

std::string linesOf(const TextLayout& layout) {
    // The bar after each line makes an empty line visible, as two bars in a row.
    std::string text;
    for (const TextLayout::Line& line : layout.lines())
        text += encodeUtf8(line.text) + '|';
    return text;
}

TEST(Utf8, WhatIsNotValidBecomesReplacementMarks) {
    EXPECT_EQ(decodeUtf8("aé中🀄"), U"aé中🀄");
    EXPECT_EQ(encodeUtf8(U"aé中🀄"), "aé中🀄");
    // A stray continuation byte, a byte that cannot occur, a character cut short, an overlong
    // form, a surrogate and a value above U+10FFFF. Each gives one mark, however many bytes it
    // has, and the letter beside it survives.
    for (const std::string bad : {"\x80", "\xFF", "\xE4\xB8", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(decodeUtf8("a" + bad), U"a\uFFFD");
        EXPECT_EQ(decodeUtf8(bad + "z"), U"\uFFFDz");
    }
}

TEST(TextLayout, WrapsWhereAReaderExpects) {
    // A width of 80 holds four Chinese characters, and a height of 0 sets no limit. A comma may
    // not begin a line, so 四 moves down with it; an opening bracket may not end one. Blanks at a
    // break vanish. Where no good break exists, as in the long number or the row of full stops,
    // the text is split anyway.
    const std::pair<const char*, const char*> cases[] = {
        {"一二三四五六", "一二三四|五六|"},         {"一二三四，五", "一二三|四，五|"},
        {"一二三（四）", "一二三|（四）|"},         {"房号 123456", "房号|123456|"},
        {"pung  kong chow", "pung|kong|chow|"},     {"12345678", "1234567|8|"},
        {"一\n\n二三四五\n六", "一||二三四五|六|"}, {"。。。。。", "。。。。|。|"},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(linesOf(layOut(text, {80, 0})), lines);
}

TEST(TextLayout, AFixedAreaShrinksTextALittleAndThenCutsItShort) {
    EXPECT_EQ(layOut("一二三四五", {100, 20}).fontSize(), 20);

    // Six characters in a width of 100 need a size of at most 16.6. Seven would need about 14.2,
    // which is beyond the shrinking allowed, so the next case ends in an ellipsis.
    const TextLayout shrunk = layOut("一二三四五六", {100, 24});
    EXPECT_EQ(linesOf(shrunk), "一二三四五六|");
    EXPECT_LT(shrunk.fontSize(), 20);

    EXPECT_EQ(linesOf(layOut("一二三四五六七", {100, 24})), "一二三四五…|");
    EXPECT_EQ(linesOf(layOut("一二三四五六七八九十一二三", {100, 48})), "一二三四五六|七八九十一…|");
    EXPECT_EQ(linesOf(layOut("一\n二", {100, 24})), "一…|");
}

TEST(TextLayout, AlignsEachLineAndTheBlock) {
    const auto pens = [](HorizontalAlignment horizontal, VerticalAlignment vertical) {
        TextStyle style;
        style.area = {100, 100};
        style.horizontalAlignment = horizontal;
        style.verticalAlignment = vertical;
        const TextLayout layout("一二\n三", style);
        return std::pair(layout.lines()[0].pen, layout.lines()[1].pen);
    };
    // What two lines leave over of the height of 100: centring moves the block down by half of it,
    // bottom alignment by all of it.
    const float spare = 100 - 2 * Font::named("").lineHeight(20);
    const auto topLeft = pens(HorizontalAlignment::Left, VerticalAlignment::Top);
    const auto centre = pens(HorizontalAlignment::Centre, VerticalAlignment::Centre);
    const auto bottomRight = pens(HorizontalAlignment::Right, VerticalAlignment::Bottom);
    // The lines are 40 and 20 wide: centred they start at (100 - 40) / 2 = 30 and (100 - 20) / 2 =
    // 40, and the second one aligned right starts at 80.
    EXPECT_EQ((std::array{topLeft.second.x, centre.first.x, centre.second.x, bottomRight.second.x}),
              (std::array<float, 4>{0, 30, 40, 80}));
    EXPECT_NEAR(topLeft.first.y - centre.first.y, spare / 2, 0.01);
    EXPECT_NEAR(topLeft.first.y - bottomRight.first.y, spare, 0.01);
}

TEST(TextLayout, BadBytesAndMissingCharactersArePaintedAsTheReplacementMark) {
    const Image mark = layOut("\uFFFD", {}).paint(1);
    // If the mark were blank, the comparisons below would hold for any text that paints nothing.
    ASSERT_TRUE(std::ranges::any_of(mark.pixels(), [](Rgba pixel) { return pixel.a > 0; }));
    for (const char* text : {"\xFF", "😀", "😀\uFE0F"})
        EXPECT_TRUE(std::ranges::equal(layOut(text, {}).paint(1).pixels(), mark.pixels())) << text;
}

using LabelTest = SceneTest;

TEST_F(LabelTest, ItsSizeFollowsEveryChange) {
    Label* const label = Label::create("", "", 20);
    EXPECT_EQ(label->contentSize(), Size{});
    label->setString("碰杠");
    EXPECT_EQ(label->contentSize().width, 40);
    label->setFontSize(30);
    label->setOutline({}, 3);
    // Two characters of 30, and the outline of 3 on both sides: 60 + 6.
    EXPECT_EQ(label->contentSize().width, 66);
    label->setArea({200, 50});
    EXPECT_EQ(label->contentSize(), (Size{200, 50}));
}

TEST_F(LabelTest, OtherFontsFallBackOnTheDefaultAndOnlyFilesAreMissed) {
    const TestFiles files;
    files.write("damaged.ttf", "not a font");
    const Size usual = Label::create("Hu 胡", "", 20)->contentSize();
    // The damaged file is asked for twice but logged once. A name that is not a file falls back
    // without a line in the log.
    for (const char* name : {"Helvetica", "missing.ttf", "damaged.ttf", "damaged.ttf"})
        EXPECT_EQ(Label::create("Hu 胡", name, 20)->contentSize(), usual) << name;
    EXPECT_THAT(log.errors(),
                testing::ElementsAre(testing::HasSubstr("missing.ttf"), testing::HasSubstr("damaged.ttf")));
}

TEST_F(LabelTest, WithoutTheDefaultFontTextStillHasASize) {
    const TestFiles files;
    // Takes the place of the engine's own default font, so that no usable font is left. The layout
    // must still reserve 20 for each character.
    files.write(Font::kDefaultFile, "not a font");
    const TextLayout layout = layOut("碰杠", {});
    EXPECT_EQ(layout.size().width, 40);
    EXPECT_GT(layout.paint(1).width(), 0);
    EXPECT_EQ(log.errors().size(), 1U);
}

} // namespace
