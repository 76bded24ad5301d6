/*
 * Builds the text of a whole config from fixed values, with the caller's script values set into
 * it. The two cipher tables undo each other, as one is rotated by 1 and the other by 255.
 */
#include "Tests/Support/SampleConfig.h"

namespace {

std::string rotatedTable(unsigned shift) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string digits;
    // Only the low eight bits are written, so the values wrap: a shift of 1 gives 01, 02 ... ff,
    // 00, and 255 gives ff, 00 ... fe.
    for (unsigned value = shift; value < shift + 256; ++value)
        digits += {kDigits[value / 16 % 16], kDigits[value % 16]};
    return '"' + digits + '"';
}

} // namespace

std::string sampleScriptValues(const std::string& members) {
    // The comma comes only with further members, since JSON allows none before the closing brace.
    return R"({"address": "127.0.0.1", "Port": 1)" + (members.empty() ? "" : ", " + members) + "}";
}

std::string sampleConfig(const std::string& scriptValues) {
    const std::string tables = R"("send_table": )" + rotatedTable(1) + R"(, "receive_table": )" + rotatedTable(255);
    return R"({"script_values": )" + scriptValues + R"(, "cipher": {)" + tables + R"(,
        "offset_step": 7, "multiplier": 1664525, "addend": 4000000000, "mix": 523124044},
        "account_password": "sample-password",
        "wechat": {"oauth_host": "localhost:2", "pay_host": "localhost:3", "appid": "wx", "secret": "wx-secret"},
        "heepay_host": "localhost:4",
        "account_service": {"url": "https://localhost:5/api/queryweixin?", "appid": "app", "appkey": "app-key"}})";
}
