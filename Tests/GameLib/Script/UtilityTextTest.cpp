/*
 * Checks the text helpers: joining, GBK and UTF-8 conversion, cutting, replacing, URL escapes and
 * short forms of numbers, then the debug log and the list of saved paths. GBK text is spelled as
 * hex bytes, while Chinese literals are UTF-8. Many cases sit on a boundary, such as a cut
 * character, a full buffer or an extreme integer.
 */
#include "Engine/Storage/Files.h"
#include "GameLib/Game/Script/ScriptData.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Platform/PFDefine/systemtime.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDirectory.h"

#include <gmock/gmock.h>

#include <limits>

using namespace std::string_literals;
using testing::ElementsAre;

TEST(UtilityText, JoinsValuesOfEveryKind) {
    enum class Seat : BYTE { West = 2 };
    // BYTE and enum values print as numbers, not characters: "a", "b", "65", "2" and "-3" run
    // together as "ab652-3". Floats get six significant digits.
    EXPECT_EQ(utility::toString("a", 'b', BYTE{65}, Seat::West, -3LL, ' ', 1.0F / 3, ' ', 1e7),
              "ab652-3 0.333333 1e+07");
    EXPECT_EQ(utility::toString(true), "true");
    EXPECT_EQ(utility::toString(engine::Point{1.5F, 2}), "1.5 2");
    // The third field is the day of the week, as in the Windows SYSTEMTIME, so the 6 is left out
    // and the day is 5. Milliseconds are dropped.
    EXPECT_EQ((systemtime{2016, 3, 6, 5, 8, 9, 10, 999}.toString1()), "2016-03-05\n08:09:10");
}

TEST(UtilityText, ConvertsGbkAndLeavesWhatIsNot) {
    EXPECT_EQ(utility::a_u8("\xC2\xE9\xBD\xAB!"), "麻将!");
    // The s suffix keeps the zero byte inside the string. Conversion stops there and never sees
    // the invalid 0xFF.
    EXPECT_EQ(utility::a_u8("\xC2\xE9\0\xFF"s), "麻");
    // A character cut in half makes the conversion fail, and the input comes back unchanged. The
    // other direction returns "Error" instead.
    EXPECT_EQ(utility::a_u8("\xC2\xE9\xBD"), "\xC2\xE9\xBD");
    EXPECT_EQ(utility::a_u8(""), "");
    EXPECT_EQ(utility::u8_a("麻将"), "\xC2\xE9\xBD\xAB");
    EXPECT_EQ(utility::u8_a("😀"), "Error");
}

TEST(UtilityText, CutsByCharacters) {
    // Bytes that start no valid character stand alone, and the unfinished one at the end stays
    // together, so no byte is lost.
    EXPECT_THAT(utility::parseUTF8("a麻😀\x80\xFF\xE9\xBA"), ElementsAre("a", "麻", "😀", "\x80", "\xFF", "\xE9\xBA"));
    EXPECT_EQ(utility::subUTF8("一二三四五六七", 0, 6), "一二三四五六");
    // The range counts characters and excludes its end. A negative start counts as 0, an end past
    // the text is cut back, and a start beyond the end gives an empty string.
    EXPECT_EQ(utility::subUTF8("一二三四", 1, 3), "二三");
    EXPECT_EQ(utility::subUTF8("一二三四", 0, 6), "一二三四");
    EXPECT_EQ(utility::subUTF8("一二三四", 3, 1), "");
    EXPECT_EQ(utility::subUTF8("一二三四", -5, 1), "一");
    EXPECT_EQ(utf8_len("a麻😀"), 3);
    EXPECT_GT(utf8_cmp("麻", "z"), 0);
}

TEST(UtilityText, ReplacingAlwaysEnds) {
    const auto replaced = [](std::string text, const char* from, const char* to, bool all) {
        utility::StringReplace(text, from, to, all);
        return text;
    };
    EXPECT_EQ(replaced("#/#", "#", "3", false), "3/#");
    // The search goes on behind the inserted text. Looking at it again would find another "a" each
    // time and never finish.
    EXPECT_EQ(replaced("a-a", "a", "aa", true), "aa-aa");
    EXPECT_EQ(replaced("aaa", "a", "", true), "");
    // An empty pattern would match everywhere, so the text is left alone.
    EXPECT_EQ(replaced("abc", "", "x", true), "abc");
    EXPECT_EQ(utility::stringReplaceEnter("a|b|", "|"), "a\nb\n");
}

TEST(UtilityText, NeverWritesPastABuffer) {
    LogCapture log;
    std::string buffer = "......";
    utility::StringToChar("abc", buffer.data(), 4);
    EXPECT_EQ(log.failedChecks(), 0);
    // The size includes the terminating zero: "abc" just fits in 4, while "wxyz" is cut to "wxy"
    // and reported. With size 0 there is no room even for the zero, so nothing is written.
    utility::StringToChar("wxyz", buffer.data(), 4);
    utility::StringToChar("", buffer.data(), 0);
    EXPECT_EQ(buffer, "wxy\0.."s);
    EXPECT_EQ(log.failedChecks(), 2);
}

TEST(UtilityText, EscapesUrls) {
    EXPECT_EQ(utility::EncodeURL("aZ9._-* /麻"), "aZ9._-*%20%2F%E9%BA%BB");
    // Both + and %20 decode to a space, though encoding writes only %20. Hex digits may be of
    // either case.
    EXPECT_EQ(utility::DecodeURL("a+%20%e9%BA%BB"), "a  麻");
    // One malformed escape leaves the whole text as it was, even the valid %2F and %41 before it.
    EXPECT_EQ(utility::DecodeURL("%2F%41%zz%-1%2"), "%2F%41%zz%-1%2");
}

TEST(UtilityText, PadsAndShortensNumbers) {
    // The units come from the string table under different keys, so the letter in a result shows
    // which one was read.
    ScriptDataManager::S_LIST<std::string>() = {{"Wan", "w"}, {"PlayerGoldTxt3", "W"}, {"PlayerGoldTxt2", "Y"}};
    // Padding widens a number but never cuts it. Short forms cut digits instead of rounding: 10045
    // is 1.0045 units and gives 1.004W, and 1234567 gives 123.4W. NumToStringMyriabit drops
    // trailing zeros, so 10099 at two places goes from 1.00 to 1w. The smallest long long has no
    // positive counterpart, so negating it would overflow.
    const std::pair<std::string, const char*> cases[] = {
        {utility::paseInt(123, 6), "000123"},
        {utility::paseInt(1234567, 6), "1234567"},
        {utility::paseInt(7, std::numeric_limits<int>::min()), "7"},
        {utility::paseFloat(3.14159F, 2), "3.14"},
        {utility::AddFuHao(0), "+0"},
        {utility::AddFuHao(-2), "-2"},
        {utility::getSameSizeValue10(9), "09"},
        {utility::getShortGoldValue(-9999), "-9999"},
        {utility::getShortGoldValue(10045), "1.004W"},
        {utility::getShortGoldValue(1234567), "123.4W"},
        {utility::getShortGoldValue(12345678), "1234W"},
        {utility::getShortGoldValue(-20000), "-2.0W"},
        {utility::getShortGoldValue(100'000'000), "1.0Y"},
        {utility::getShortGoldValue(std::numeric_limits<long long>::min()), "-92233720368Y"},
        {utility::NumToStringMyriabit(9999, 2), "9999"},
        {utility::NumToStringMyriabit(123456, 2), "12.34w"},
        {utility::NumToStringMyriabit(10500, 2), "1.05w"},
        {utility::NumToStringMyriabit(10099, 2), "1w"},
        {utility::NumToStringMyriabit(10001, 9), "1.0001w"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(UtilityFiles, LogCutsLongLinesAndCopiesThemToTheDebugFile) {
    const TestFiles files;
    LogCapture log;
    // A line of 2000 characters must arrive cut to 1020; the two checks below pin that length from
    // both sides.
    utility::log("%s", std::string(2000, 'x').c_str());
    // The text is logged as it stands, so its %s must not be expanded.
    NetLog::Log("100%s");
    EXPECT_TRUE(log.contains(std::string(1020, 'x')));
    EXPECT_FALSE(log.contains(std::string(1021, 'x')));
    EXPECT_TRUE(log.contains("100%s"));

    utility::setDebugFileName("debug");
    utility::setPaseTime("12:00");
    utility::log("seat %d", 1);
    utility::log("seat %d", 2);
    // The file name gets the ending .txt, each line starts with the time text set above, and the
    // second call appends instead of overwriting.
    EXPECT_EQ(engine::Files::instance().read(files.path("debug.txt")), "12:00 seat 1\n12:00 seat 2\n");
}

TEST(UtilityFiles, RemembersEachPathOnce) {
    const TestFiles files;
    for (const char* path : {"a/b.png", "c.png", "a/b.png"})
        utility::saveFilePath(path);
    // The repeated path is stored once. The list ends with an empty entry, so code that walks it
    // must expect one more than the saved paths.
    EXPECT_THAT(utility::getFilePath(), ElementsAre("a/b.png", "c.png", ""));
    EXPECT_EQ(utility::getFileName("a/b.png"), "b.png");
    // A path without a slash yields an empty name, not the path itself.
    EXPECT_EQ(utility::getFileName("c.png"), "");
}
