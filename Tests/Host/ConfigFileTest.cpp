/*
 * Checks that a good configuration fills the Deployment and that a bad one ends in a ConfigError
 * of one line. Both tests start from the text of sampleConfig(), change a detail of it and write
 * the result into a temporary folder for readConfigFile() to read. The first compares the values
 * that come out; the second puts a table of broken texts through a single check of the message.
 */
#include "Host/ConfigFile.h"

#include "Tests/Support/SampleConfig.h"
#include "Tests/Support/TempDirectory.h"

#include <gmock/gmock.h>

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::ThrowsMessage;

namespace {

// Replaces the first occurrence of `from` in the sample. If the sample no longer holds that text,
// find() gives npos and replace() throws std::out_of_range, so an outdated case fails instead of
// reading an unchanged sample.
std::string edited(std::string_view from, std::string_view to) {
    std::string config = sampleConfig();
    return config.replace(config.find(from), from.size(), to);
}

TEST(ConfigFile, FillsEveryFieldOfTheDeployment) {
    const TempDirectory folder;
    const std::string caFile = folder.write("ca.pem", "");
    // The key holds a bare file name, which must come back as the path of the file beside
    // config.json.
    const Deployment read = host::readConfigFile(
        folder.write("config.json", edited(R"("heepay_host")", R"("ca_file": "ca.pem", "heepay_host")")));

    EXPECT_EQ(read.scriptValues, (decltype(read.scriptValues){{"address", "127.0.0.1"}, {"Port", 1}}));
    // The table's text begins with 0102, so entry 0 is 1 and entry 1 is 2. An entry further in,
    // with hex letters, would show a slip in the pairing of the digits.
    EXPECT_EQ(read.cipher.sendTable[0xA9], 0xAA);
    EXPECT_EQ(read.cipher.receiveTable[0], 0xFF);
    // 4000000000 is above 2147483647, the largest signed 32-bit number, so it would not survive a
    // reading as int.
    EXPECT_EQ(std::tuple(read.cipher.offsetStep, read.cipher.multiplier, read.cipher.addend, read.cipher.mix),
              std::tuple(7, 1664525U, 4000000000U, 523124044U));
    EXPECT_EQ(read.accountPassword, "sample-password");
    EXPECT_EQ(read.caFile, caFile);
    EXPECT_THAT(read.weChat, testing::FieldsAre("localhost:2", "localhost:3", "wx", "wx-secret"));
    EXPECT_EQ(read.heepayHost, "localhost:4");
    EXPECT_THAT(read.accountService, testing::FieldsAre("https://localhost:5/api/queryweixin?", "app", "app-key"));

    // Without its key the path stays empty, which is no fault.
    EXPECT_EQ(host::readConfigFile(folder.write("config.json", sampleConfig())).caFile, "");
    EXPECT_EQ(
        host::readConfigFile(folder.write("config.json", sampleConfig(sampleScriptValues(R"("XZDDKindID": 302)"))))
            .scriptValues.at("XZDDKindID"),
        (std::variant<std::string, int>(302)));
}

TEST(ConfigFile, AFaultIsOneLineThatNamesTheFileAndTheKeyButNoSecret) {
    // Pairs a text with a part of the message that it must cause. Ports 0 and 65536 lie just
    // outside 1 to 65535. The kind 65838 is 65536 + 302 and would pass for 302 if cut to 16 bits.
    // With 0000 for ff00 the receive table holds 0 twice, so it is no permutation. The 100,000
    // open brackets must end in a message too, not in an exhausted stack.
    const std::pair<std::string, const char*> cases[] = {
        {"", "line 1"},
        {"[]", "JSON object"},
        {std::string(100'000, '['), "line 1"},
        {edited(R"("sample-password",)", R"("sample-password")"), "line 4"},
        {edited(R"("secret")", R"("Secret")"), R"("wechat.secret" is missing)"},
        {edited(R"("wx-secret")", R"("wx:secret")"), R"("wechat.secret" must not hold a ":")"},
        {edited(R"("appid": "wx")", R"("appid": "w:x")"), R"("wechat.appid" must not hold a ":")"},
        {edited(R"("sample-password")", "5"), R"("account_password" must be a text)"},
        {sampleConfig("[]"), R"("script_values" must be an object)"},
        {sampleConfig(R"({"address": "127.0.0.1", "Port": 1.5})"), R"("script_values.Port")"},
        {sampleConfig(R"({"address": "127.0.0.1"})"), R"("script_values.Port" is missing)"},
        {sampleConfig(R"({"address": "127.0.0.1", "Port": "abc"})"), R"("script_values.Port" must be an integer)"},
        {sampleConfig(R"({"address": "127.0.0.1", "Port": "8300"})"), R"("script_values.Port" must be an integer)"},
        {sampleConfig(R"({"address": "127.0.0.1", "Port": 0})"), R"("script_values.Port" must be an integer)"},
        {sampleConfig(R"({"address": "127.0.0.1", "Port": 65536})"), R"("script_values.Port" must be an integer)"},
        {sampleConfig(R"({"Port": 8300})"), R"("script_values.address" is missing)"},
        {sampleConfig(R"({"address": 127, "Port": 8300})"), R"("script_values.address" must be a text)"},
        {sampleConfig(R"({"address": "plaza.example.org", "Port": 8300})"),
         R"("script_values.address" must be a numeric IPv4 address)"},
        {edited(": 7", ": 256"), R"("cipher.offset_step" must be an integer from 0 to 255)"},
        {edited("1664525", "-1"), R"("cipher.multiplier")"},
        {edited("\"0102", "\"02"), R"("cipher.send_table" must be 512 hex digits)"},
        {edited("\"0102", "\"1g02"), R"("cipher.send_table" must be 512 hex digits)"},
        {edited("\"ff00", "\"0000"), R"("cipher.receive_table" must be a permutation)"},
        {edited(R"("heepay_host")", R"("ca_file": "none.pem", "heepay_host")"), R"("ca_file")"},
        // What one reader takes of a key given twice is not what another takes.
        {sampleConfig(R"({"address": "127.0.0.1", "Port": 38051, "Port": 0})"),
         R"("script_values.Port" is given twice)"},
        {sampleConfig(R"({"address": "127.0.0.1", "Port": 1, "address": "0.0.0.0"})"),
         R"("script_values.address" is given twice)"},
        {edited(R"("secret")", R"("secret": "a", "secret")"), R"("wechat.secret" is given twice)"},
        {edited(R"("heepay_host")", R"("heepay_host": "h:1", "heepay_host")"), R"("heepay_host" is given twice)"},
        // The second table's game must be one that a room can be of, and not the lobby's own.
        {sampleConfig(sampleScriptValues(R"("XZDDKindID": 0)")), R"("script_values.XZDDKindID" must name a game)"},
        {sampleConfig(sampleScriptValues(R"("XZDDKindID": -302)")), R"("script_values.XZDDKindID" must name a game)"},
        {sampleConfig(sampleScriptValues(R"("XZDDKindID": 65838)")), R"("script_values.XZDDKindID" must name a game)"},
        {sampleConfig(sampleScriptValues(R"("XZDDKindID": 200)")), R"("script_values.XZDDKindID" must name a game)"},
        {sampleConfig(sampleScriptValues(R"("XZDDKindID": "302")")), R"("script_values.XZDDKindID" must name a game)"},
    };
    const TempDirectory folder;
    for (const auto& [json, fault] : cases) {
        const std::string file = folder.write("config.json", json);
        // The case with the missing comma breaks the JSON right behind the password, where a
        // message that quoted the text around the fault would give it away.
        EXPECT_THAT([&] { host::readConfigFile(file); },
                    ThrowsMessage<host::ConfigError>(AllOf(StartsWith(file), HasSubstr(fault), Not(HasSubstr("\n")),
                                                           Not(HasSubstr("sample-password")))));
    }
}

} // namespace
