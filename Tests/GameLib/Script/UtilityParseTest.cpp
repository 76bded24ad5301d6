/*
 * Fixes the syntax of values written as text, from plain splitting through numbers, shapes and
 * colours to ranges, keys and attribute lists. Malformed text never throws here: the parser
 * returns a fallback such as zero, an empty value or white. Some parsers also fail a logged check,
 * so those tests count the checks to tell accepted input from rejected input.
 */
#include "Engine/Storage/XmlReader.h"
#include "GameLib/Game/Script/utility.h"
#include "Tests/Support/SceneTest.h"

#include <gmock/gmock.h>

using engine::Point;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(ValueSyntax, SplitKeepsEmptyFields) {
    EXPECT_THAT(utility::split("a::b:", ":"), ElementsAre("a", "", "b", ""));
    // The separator matches only as a whole, so a single & stays in its field.
    EXPECT_THAT(utility::split("a&&b&c", "&&"), ElementsAre("a", "b&c"));
    // Empty text yields no fields at all, not one empty field. An empty separator leaves the text
    // whole.
    EXPECT_THAT(utility::split("", ":"), IsEmpty());
    EXPECT_THAT(utility::split("ab", ""), ElementsAre("ab"));
}

TEST(ValueSyntax, OnlyBlanksMaySurroundANumber) {
    // The whole text must be one number: "12px" gives 0, not 12. Values out of range also give 0
    // and are not clamped. The smallest int is written as a subtraction because 2147483648 does
    // not fit an int literal.
    const std::pair<const char*, int> ints[] = {{" 12 \t", 12},
                                                {"\n+5", 5},
                                                {"-7", -7},
                                                {"12px", 0},
                                                {"0x10", 0},
                                                {"1.5", 0},
                                                {"1 2", 0},
                                                {"", 0},
                                                {"Not Find", 0},
                                                {"99999999999", 0},
                                                {"-2147483648", -2147483647 - 1},
                                                {"2147483648", 0},
                                                {"+-1", 0},
                                                {"- 1", 0}};
    for (const auto& [text, value] : ints)
        EXPECT_EQ(utility::parseInt(text), value) << text;

    // Digits may be missing on one side of the point but not on both, and an exponent needs
    // digits. Names such as nan, hexadecimal floats and overflowing values give 0, although strtof
    // has results for them.
    const std::pair<const char*, float> floats[] = {{"2.5 ", 2.5F}, {"-1e2", -100}, {".5", 0.5F}, {"-.25", -0.25F},
                                                    {"+3.", 3},     {"2.5;", 0},    {"1e", 0},    {".", 0},
                                                    {"nan", 0},     {"-inf", 0},    {"1e99", 0},  {"0x1p3", 0}};
    for (const auto& [text, value] : floats)
        EXPECT_EQ(utility::parseFloat(text), value) << text;

    EXPECT_EQ(utility::parseUInt("4000000000"), 4'000'000'000U);
    // A minus sign is accepted and wraps modulo 2^32, so -1 becomes the largest value. 2^32 itself
    // is out of range and gives 0.
    EXPECT_EQ(utility::parseUInt("-1"), 4'294'967'295U);
    EXPECT_EQ(utility::parseUInt("4294967296"), 0U);
    for (const char* text : {"True", "true", "1"})
        EXPECT_TRUE(utility::parseBool(text));
    for (const char* text : {"TRUE", "yes", "2", ""})
        EXPECT_FALSE(utility::parseBool(text));
}

TEST(ValueSyntax, ShapesNeedExactlyTheirFields) {
    EXPECT_EQ(utility::parsePoint("1.5 -2"), (Point{1.5F, -2}));
    // One space is the only separator. A doubled or trailing space adds an empty field, which
    // makes the count wrong and the whole point zero.
    for (const char* text : {"1,2", "1  2", "1", "1 2 "})
        EXPECT_EQ(utility::parsePoint(text), Point{}) << text;
    EXPECT_EQ(utility::parseSize("3 4"), (engine::Size{3, 4}));
    // Position first, then size.
    EXPECT_EQ(utility::parseRect("1 2 3 4"), (engine::Rect{{1, 2}, {3, 4}}));
    EXPECT_EQ(utility::parseRect("1 2 3"), engine::Rect{});
}

TEST(ValueSyntax, ColoursKeepTheLowByteAndFallBackToWhite) {
    LogCapture log;
    EXPECT_EQ(utility::parseColour("300 -5 7.9"), (engine::Rgb{44, 0, 7}));
    EXPECT_EQ(utility::parseColour4("1 2 3 1e30"), (engine::Rgba{1, 2, 3, 255}));
    EXPECT_EQ(log.failedChecks(), 0);

    // A missing field spoils the whole colour and is reported.
    EXPECT_EQ(utility::parseColour("1 2"), engine::kWhite);
    EXPECT_EQ(utility::parseColour4("%s 2 3"), engine::Rgba{});
    EXPECT_TRUE(log.contains("Assert failed: 1 2 parseColour Error"));
    // The %s reaches the log unchanged, so the text must never be used as the format string
    // itself.
    EXPECT_TRUE(log.contains("%s 2 3 parseColour Error"));
}

TEST(ValueSyntax, ValuesAreLiteralARangeOrAKey) {
    LogCapture log;
    const RandFloat range = utility::parseRandFloat("1:2.5");
    EXPECT_EQ(std::pair(range.min, range.max), std::pair(1.0F, 2.5F));
    // A single number fills the upper bound too, so max can be read without knowing which form was
    // written.
    EXPECT_EQ(utility::parseRandFloat("3").max, 3);
    EXPECT_EQ(utility::parseRandFloat("Key:Speed").key, "Speed");

    // The colon separates two points, not two coordinates: x runs from 1 to 3 and y from 2 to 4.
    const RandPos area = utility::parseRandPos("1 2:3 4");
    EXPECT_THAT((std::array{area.x.min, area.y.min, area.x.max, area.y.max}), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(utility::parseUserString("Key:Name").key, "Name");
    // Without a colon, "Key" is ordinary text and not a reference.
    EXPECT_EQ(utility::parseUserString("Key").literal, "Key");
    EXPECT_EQ(utility::parseRandPos("Key").key, "");
    EXPECT_EQ(log.failedChecks(), 0);

    // Three malformed inputs, each failing one check: a field too many, no text, and a prefix that
    // is not Key.
    EXPECT_EQ(utility::parseRandFloat("1:2:3").max, 0);
    EXPECT_EQ(utility::parseRandPos("").x.max, 0);
    EXPECT_EQ(utility::parseUserString("a:b").literal, "");
    EXPECT_EQ(log.failedChecks(), 3);
}

TEST(ValueSyntax, AttributesKeepTheirFirstValueAndListsRepeatTheirLast) {
    LogCapture log;
    AttributeMap map;
    // The second A is ignored, neither replacing "1:2" nor being appended to it.
    utility::createAttributeDict(map, std::vector<engine::XmlAttribute>{{"A", "1:2"}, {"A", "9"}, {"B", "5:1.5:7"}});

    std::array<int, 4> ints{};
    utility::valueForInt4(ints, "A", map);
    // The list has two fields for four places, so its last value, 2, fills the rest.
    EXPECT_THAT(ints, ElementsAre(1, 2, 2, 2));
    std::array<float, 4> floats{};
    utility::valueForFloat4(floats, "B", map);
    EXPECT_THAT(floats, ElementsAre(5, 0, 7, 7));
    utility::valueForFloat4(floats, "Absent", map);
    EXPECT_EQ(log.failedChecks(), 0);

    // An absent key sets the ints to 0 and fails a check. The float variant above accepts an
    // absent key without one.
    utility::valueForInt4(ints, "Absent", map);
    EXPECT_THAT(ints, ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(log.failedChecks(), 1);
}
