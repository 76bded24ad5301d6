/*
 * Checks two text nodes: one lays out coloured bracket markup in lines, the other draws a number
 * from a strip of digit pictures. The markup tests set a line limit, hand over text or ready-made
 * blocks, and read the child nodes back as lines or positions. The number tests call setters and
 * step frames, watching the string and the child nodes that appear when digits change. The last
 * test needs no scene, since it calls a static function.
 */
#include "Engine/Nodes/Label.h"
#include "GameLib/Game/Widget/Nodes/ColorTxt.h"
#include "GameLib/Game/Widget/Nodes/LabelAtlasAction.h"
#include "Tests/GameLib/Widget/OwnNodeTest.h"

#include <limits>
#include <map>

using engine::Node;
using engine::Point;
using testing::ElementsAre;

namespace {

class ColorText : public OwnNodeTest {
protected:
    /// From the top.
    std::vector<std::string> linesOf(const std::string& markup, unsigned int maxLength) const {
        // The limit is set first so that it is in place when the text is laid out. Zero means no
        // limit.
        text->setMaxLineLength(maxLength);
        text->setShowTxt(markup);
        // Labels with the same y belong to one line and are joined in child order. The descending
        // key order puts the top line first.
        std::map<float, std::string, std::greater<>> byHeight;
        for (Node* child : text->children())
            byHeight[child->position().y] += dynamic_cast<engine::Label&>(*child).string();

        std::vector<std::string> lines;
        lines.reserve(byHeight.size());
        for (const auto& [y, line] : byHeight)
            lines.push_back(line);
        return lines;
    }

    ColorTxt* text = add(ColorTxt::create());
};

class AtlasNumber : public OwnNodeTest {
protected:
    std::size_t pops() const { return number->children().size(); }

    // The strip holds 165 / 11 = 15 cells, which run from '0' to '>', so the characters after '9'
    // in the code table can stand for other signs.
    LabelAtlasAction* number = add(LabelAtlasAction::create("100", picture("digits.png", {165, 20}), 11, 20, '0'));
};

} // namespace

TEST_F(ColorText, ShowsOnlyWhatStandsInBrackets) {
    // The stray bracket, the text between groups and the unclosed last group are all dropped. A
    // group without a colour is white.
    EXPECT_THAT(linesOf("]x[AB:255 0 0]y[CD]z[EF:0 0 0", 0), ElementsAre("ABCD"));
    const Node* first = text->children().at(0);
    const Node* second = text->children().at(1);
    EXPECT_EQ(first->color(), engine::kRed);
    EXPECT_EQ(second->color(), engine::kWhite);
    EXPECT_EQ(second->position(), (Point{first->contentSize().width, 0}));
    EXPECT_THAT(log.errors(), testing::IsEmpty());

    text->setShowTxt("[]");
    text->setShowTxt("no brackets");
    EXPECT_EQ(log.failedChecks(), 2);
    EXPECT_EQ(text->contentSize(), engine::Size{});
}

TEST_F(ColorText, WrapsByHalfWidthUnits) {
    EXPECT_THAT(linesOf("[abcde]", 4), ElementsAre("abcd", "e"));
    EXPECT_THAT(linesOf("[一二三]", 4), ElementsAre("一二", "三"));
    // An ASCII letter counts as one unit and a Chinese character as two. The groups flow on as one
    // text: 1 + 2 + 1 fills the limit of four, and the rest starts a new line.
    EXPECT_THAT(linesOf("[a一][b][二c]", 4), ElementsAre("a一b", "二c"));
    // Nine digits follow the newline under a limit of ten, as if the newline took one unit itself.
    // A newline right after a full line adds no empty line.
    EXPECT_THAT(linesOf("[abc\n0123456789]", 10), ElementsAre("abc", "012345678", "9"));
    EXPECT_THAT(linesOf("[abcd\nef]", 4), ElementsAre("abcd", "ef"));
}

TEST_F(ColorText, StacksItsLinesFromTheBottom) {
    text->setMaxLineLength(4);
    text->setVerticalSpacing(5);
    std::vector<Node*> blocks;
    for (const unsigned int length : {4, 4, 4, 4}) {
        blocks.push_back(Node::create());
        blocks.back()->setContentSize({20, 30});
        text->insertElement(blocks.back(), length);
    }
    text->reloadData();
    // Three rows of 30 with two gaps of 5 make 100, and the width of 40 shows that one row holds
    // two blocks. The first block stands on two rows and two gaps, at 70.
    EXPECT_EQ(text->contentSize(), (engine::Size{40, 100}));
    EXPECT_EQ(blocks.front()->position(), (Point{0, 70}));
    EXPECT_EQ(blocks.back()->position(), Point{});
}

TEST_F(AtlasNumber, OnlyChangedDigitsPopAndNotBeforeTheyHaveCooledDown) {
    ASSERT_EQ(pops(), 3U);
    // The front child belongs to the last digit: two cells of 11 plus half a cell, rounded down,
    // is 27.
    EXPECT_EQ(number->children().front()->position(), (Point{27, 10}));
    runSeconds(1);
    EXPECT_EQ(pops(), 0U);

    number->setString("101");
    EXPECT_EQ(pops(), 0U);
    // No frame runs in this loop, so it is the repeated calls that wear down the wait before a
    // digit may pop again.
    for (int frame = 0; frame < 15; ++frame)
        number->setString("101");
    number->setString("-02");
    EXPECT_EQ(number->string(), "=02");
    EXPECT_EQ(pops(), 1U);

    number->setString(std::string(21, '7'));
    EXPECT_EQ(log.failedChecks(), 1);
}

TEST_F(AtlasNumber, RollsToItsValueAndThenShortensIt) {
    number->setIsInShaortTxt(true);
    number->setStringAction(50000);
    runFrames(3, 0.5F);
    // The halfway value is half the target, not the middle between the old 100 and the target,
    // which would be 25050. The full number stays for a frame before the short form replaces it.
    EXPECT_EQ(number->string(), "25000");
    runFrames(3, 0.5F);
    EXPECT_EQ(number->string(), "50000");
    runFrames(1, 0.5F);
    EXPECT_EQ(number->string(), "5<0:");

    // Asking for the value already reached starts nothing.
    number->setStringAction(50000);
    EXPECT_FALSE(number->hasRunningActions());
}

TEST_F(AtlasNumber, ChangesAtOnceWhenItCannotBeSeenRolling) {
    // Hiding the scene is enough; the number itself stays visible.
    scene->setVisible(false);
    number->setStringAction(-7);
    EXPECT_EQ(number->string(), "-7");

    scene->setVisible(true);
    number->setIsAction(false);
    number->setStringAction(8);
    EXPECT_EQ(number->string(), "8");
    EXPECT_FALSE(number->hasRunningActions());
}

TEST(AtlasShortForm, UsesTheCodesOfTheCharacterMap) {
    // From ten thousand on, ':' closes a count of ten thousands and ';' one of hundred millions,
    // so 150000 is 15 with ':'. A leading '=' marks a negative value. The smallest int is included
    // because its magnitude does not fit into an int.
    const std::pair<int, const char*> cases[] = {
        {-9999, "=9999"},        {150000, "15<0:"},     {-123456, "=12.34:"},
        {120'000'000, "1.200;"}, {100'000'000, "1<0;"}, {std::numeric_limits<int>::min(), "=21.47;"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(LabelAtlasAction::getShortGoldValue(value), text);
}
