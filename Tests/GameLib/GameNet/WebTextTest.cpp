// The texts that go to and come from web services: queries, JSON and WeChat Pay's XML.
#include "GameLib/GameNet/MCWebReq.h"
#include "GameLib/GameNet/PayXml.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

namespace {

// pushValue() copies a value verbatim, so a raw & splits it in two unless the caller encodes it
// first. It adds & only after an earlier pair, not after the ? or at the start of an empty text.
// urlEncode() writes a space as %20, not as +, and leaves -._~ alone. getPostData() orders the
// pairs by key and keeps empty values.
TEST(WebText, PairsAreJoinedAsTheyAreAndEncodedOnRequest) {
    std::string url = "https://host/path?";
    MCWebReq::pushValue(url, "raw", "a&b=c");
    MCWebReq::pushValue<int>(url, "number", -7);
    MCWebReq::pushValue(url, "encoded", MCWebReq::urlEncode("a&b=c 中+%/-._~"));
    EXPECT_EQ(url, "https://host/path?raw=a&b=c&number=-7&encoded=a%26b%3Dc%20%E4%B8%AD%2B%25%2F-._~");

    std::string bare;
    MCWebReq::pushValue<const char*>(bare, "key", "value");
    EXPECT_EQ(bare, "key=value");
    EXPECT_EQ(MCWebReq::getPostData({{"b", "why?"}, {"c", ""}, {"a", "1"}}), "a=1&b=why?&c=");
}

TEST(WebText, AMemberOfAnotherTypeReadsAsAbsent) {
    // Nothing is converted: "3" is no number, -3 is no text, and 1.5 is not cut to 1. 4294967296
    // is 2^32, too large for an int, and also reads as absent. A root that is no object has no
    // members.
    const struct {
        const char* json;
        const char* text;
        int number;
    } cases[] = {{R"({"a":"中"})", "中", 0}, {R"({"a":-3})", "", -3},  {R"({"a":"3"})", "3", 0},
                 {R"({"a":1.5})", "", 0},    {R"({"a":null})", "", 0}, {R"({"a":4294967296})", "", 0},
                 {R"({"b":1})", "", 0},      {R"(["a"])", "", 0},      {R"("a")", "", 0}};
    for (const auto& row : cases) {
        rapidjson::Document document;
        ASSERT_TRUE(MCWebReq::parseDataByJson(row.json, document)) << row.json;
        EXPECT_EQ(MCWebReq::getDataValueStr(document, "a"), row.text) << row.json;
        EXPECT_EQ(MCWebReq::getDataValueInt(document, "a"), row.number) << row.json;
    }
}

TEST(WebText, BrokenJsonIsRefusedHoweverDeep) {
    // A parser that recursed for each of the million brackets would run out of stack.
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string(1'000'000, '[')}) {
        rapidjson::Document document;
        EXPECT_FALSE(MCWebReq::parseDataByJson(text, document));
    }
}

// Setting a key again replaces its value in place, so body stays ahead of fee. Spaces survive the
// round trip, and an empty key changes nothing.
TEST(WebText, PayXmlEscapesValuesAndSurvivesBrokenInput) {
    std::string xml = setPayForKey("body", "old", "<xml></xml>");
    xml = setPayForKey("fee", "3", xml);
    xml = setPayForKey("body", " <a>&  房卡", xml);
    EXPECT_EQ(xml, "<xml><body> &lt;a&gt;&amp;  房卡</body><fee>3</fee></xml>");
    EXPECT_EQ(getPayForKey("body", xml), " <a>&  房卡");
    EXPECT_EQ(setPayForKey("", "value", xml), xml);

    // The last reply does hold a body, but inside another element: only direct children of the
    // root are found.
    for (const char* reply :
         {"", "plain text", "<xml><body>cut", "<xml><body/></xml>", "<xml><a><body>x</body></a></xml>"})
        EXPECT_EQ(getPayForKey("body", reply), "") << reply;
}

} // namespace
