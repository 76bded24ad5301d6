/*
 * Feeds small XML files to ScriptXMLparse and reads the values back through ScriptData and
 * utility. The log is the second result: missing keys, repeated keys and unreadable files are
 * reported there, so several tests count or search its lines. Reads within a test add up, which is
 * what the tests on repeated keys rely on.
 */
#include "GameLib/Game/Script/ScriptData.h"

#include "GameLib/Game/Script/ScriptXMLparse.h"
#include "GameLib/Game/Script/utility.h"
#include "Tests/Support/SceneTest.h"
#include "Tests/Support/TempDirectory.h"

#include <gmock/gmock.h>

namespace {

class ScriptDataTest : public testing::Test {
protected:
    void read(const std::string& elements) const {
        // The root element lets a test pass several siblings. Each call overwrites the file, but
        // values loaded earlier stay in the store.
        files.write("values.xml", "<Values>" + elements + "</Values>");
        ScriptXMLparse("values.xml");
    }

    TestFiles files;
    LogCapture log;
};

} // namespace

TEST_F(ScriptDataTest, EachTypeHasKeysOfItsOwn) {
    // The float sits inside a Group and is still found, while the unknown element Other is skipped
    // without a log line.
    read(R"(<ScriptValueInt Key="A" Value="7"/><Group><ScriptValueFloat Key="A" Value="1.5"/></Group>
            <ScriptValuePoint Key="A" Value="1 2"/><ScriptValueSize Key="A" Value="3 4"/>
            <ScriptValueStr Key="Title" Value="麻将"/><Other Key="B" Value="1"/>)");
    EXPECT_EQ(ScriptData<int>("A").Value(), 7);
    EXPECT_EQ(ScriptData<float>("A").Value(), 1.5F);
    EXPECT_EQ(ScriptData<engine::Point>("A").Value(), (engine::Point{1, 2}));
    EXPECT_EQ(ScriptData<engine::Size>("A").Value(), (engine::Size{3, 4}));
    EXPECT_EQ(utility::getScriptString("Title"), "麻将");
    // Passing false makes a missing key silent. The default reports it, as the count of failed
    // checks below shows.
    EXPECT_EQ(utility::getScriptString("A", false), "");
    EXPECT_THAT(log.lines(), testing::IsEmpty());

    // Title exists only as a string, so the int lookup misses it, yields 0 and fails a check.
    EXPECT_EQ(ScriptData<int>("Title").Value(), 0);
    EXPECT_EQ(utility::getScriptString("A"), "");
    EXPECT_TRUE(log.contains("Title Can't Find ScriptConstValue"));
    EXPECT_EQ(log.failedChecks(), 2);
}

TEST_F(ScriptDataTest, TheFirstValueHoldsUnlessItIsReplaced) {
    read(R"(<ScriptValueStr Key="Kept" Value="1"/><ScriptValueStr Key="Replaced" Value="1"/>)");
    // ReplaceStr overwrites the stored value. The plain element after it meets an existing key
    // again and changes nothing.
    read(R"(<ScriptValueStr Key="Kept" Value="2"/><ReplaceStr Key="Replaced" Value="2"/>
            <ScriptValueStr Key="Replaced" Value="3"/>)");
    EXPECT_EQ(utility::getScriptString("Kept"), "1");
    EXPECT_EQ(utility::getScriptString("Replaced"), "2");
    EXPECT_TRUE(log.contains("have already Value Kept"));
}

TEST_F(ScriptDataTest, ABrokenFileChangesNothing) {
    // The int is well formed and comes before the error, yet it must not be stored: a file counts
    // as a whole or not at all.
    read(R"(<ScriptValueInt Key="A" Value="7"/><Unclosed>)");
    EXPECT_FALSE(ScriptDataManager::getInterface()->haveValue<int>("A"));
    EXPECT_THAT(log.errors(), testing::ElementsAre(testing::HasSubstr("values.xml")));
}

TEST_F(ScriptDataTest, ArgumentsFillThePlaceholdersInTurn) {
    read(R"(<ScriptValueStr Key="Round" Value="#/#"/>)");
    EXPECT_EQ(utility::getScriptReplaceValue("Round", 3, 8, "spare"), "3/8");
    // An empty argument is skipped and uses up no placeholder, so "b" fills the first one.
    EXPECT_EQ(utility::getScriptReplaceValue("Round", "", std::string("b")), "b/#");
    // Each argument replaces the first # in the text so far, even one that an earlier argument
    // brought in: "#/#" becomes "a#/#", then "ab/#".
    EXPECT_EQ(utility::getScriptReplaceValue("Round", "a#", "b"), "ab/#");
}

TEST_F(ScriptDataTest, ThePackagedFilesDefineNoKeyTwice) {
    ScriptXMLparse("Script/LumoScriptValue.xml");
    ScriptXMLparse("Script/LumoScriptValueStr.xml");
    ScriptXMLparse("Script/LumoScriptValueSame.xml");
    EXPECT_EQ(utility::getShortGoldValue(12345), "1.234万");
    // A repeated key would leave a line in the log, so an empty log proves that the three files do
    // not clash.
    EXPECT_THAT(log.lines(), testing::IsEmpty());
}
