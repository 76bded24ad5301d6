/*
 * Turns the JSON config into a Deployment and stops at the first key that is missing or wrong. The
 * text is parsed into one document, and Section objects then read it, each wrapping one JSON
 * object together with the dotted path that leads to it. Repeated keys are refused before any
 * value is read, because the later steps look values up in different ways. Sections only refer to
 * the document, so it has to outlive them.
 */
#include "Host/ConfigFile.h"

#include "Classes/ClientLumo_Kesh/Game/Rules/CMD_BrelMJ.h"
#include "Classes/LumoGameManager.h"
#include "Engine/Storage/Files.h"

#include <arpa/inet.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <bitset>
#include <charconv>
#include <filesystem>
#include <limits>
#include <set>

namespace host {
namespace {

namespace fs = std::filesystem;

// Takes the stored length instead of stopping at a zero byte, which a JSON text may hold as an
// escape.
std::string textOf(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

/// One object of the file. Each getter throws unless its key is there and of its kind.
class Section {
public:
    // The object is kept by reference, the file name and the prefix by value.
    Section(const rapidjson::Value& object, std::string file, std::string prefix = {})
        : m_object(object), m_file(std::move(file)), m_prefix(std::move(prefix)) {}

    bool has(const char* key) const { return m_object.HasMember(key); }

    Section section(const char* key) const {
        if (!member(key).IsObject()) reject(key, "must be an object");
        // The prefix grows with each level: from the root, "wechat" gives "wechat.", so a missing
        // "appid" is reported as "wechat.appid".
        return {member(key), m_file, m_prefix + key + '.'};
    }

    std::string text(const char* key) const {
        if (!member(key).IsString()) reject(key, "must be a text");
        return textOf(member(key));
    }

    /// For a part of the WeChat authorisation's answer, which is split at each ":".
    std::string authorisationPart(const char* key) const {
        std::string part = text(key);
        if (part.find(':') != std::string::npos) reject(key, "must not hold a \":\"");
        return part;
    }

    template <std::unsigned_integral T>
    T number(const char* key) const {
        // The limit follows from the type asked for: as a BYTE, 255 passes and 256 is rejected.
        // Negative numbers and fractions already fail IsUint.
        constexpr T kLargest = std::numeric_limits<T>::max();
        if (!member(key).IsUint() || member(key).GetUint() > kLargest)
            reject(key, "must be an integer from 0 to " + std::to_string(kLargest));
        return static_cast<T>(member(key).GetUint());
    }

    // Reads two hex digits for each entry, so "0A" becomes 10. The length is checked first, which
    // keeps every pair inside the text.
    CipherConstants::Table permutation(const char* key) const {
        CipherConstants::Table table{};
        const std::string digits = text(key);
        const std::string wrongForm = "must be " + std::to_string(2 * table.size()) + " hex digits";
        if (digits.size() != 2 * table.size()) reject(key, wrongForm);

        std::bitset<table.size()> seen;
        for (std::size_t i = 0; i < table.size(); ++i) {
            const char* const pair = &digits[2 * i];
            // from_chars stops at the first character that is no hex digit. For "4G" it ends after
            // one character instead of two, and the pair is rejected instead of being read as 4.
            if (std::from_chars(pair, pair + 2, table[i], 16).ptr != pair + 2) reject(key, wrongForm);
            seen.set(table[i]);
        }
        // There are as many bits as entries, so any byte that occurs twice leaves the bit of
        // another value unset.
        if (!seen.all()) reject(key, "must be a permutation: each byte value exactly once");
        return table;
    }

    decltype(Deployment::scriptValues) textsAndIntegers() const {
        decltype(Deployment::scriptValues) values;
        for (auto entry = m_object.MemberBegin(); entry != m_object.MemberEnd(); ++entry) {
            // Every member is copied, including those that this program has no check for.
            // Fractions, booleans, nulls, nested values and integers outside the range of int are
            // rejected.
            const std::string key = textOf(entry->name);
            if (entry->value.IsString())
                values[key] = textOf(entry->value);
            else if (entry->value.IsInt())
                values[key] = entry->value.GetInt();
            else
                reject(key, "must be a text or an integer");
        }
        return values;
    }

    /// The plaza server, which every mission reaches: without it the client could only fail at its first request.
    void checkPlazaServer() const {
        in_addr ignored{};
        // inet_pton looks up no names, so a host name such as "localhost" is rejected. Only the
        // verdict counts; the parsed address is dropped.
        if (inet_pton(AF_INET, text("address").c_str(), &ignored) != 1)
            reject("address", "must be a numeric IPv4 address");
        constexpr unsigned kLargestPort = std::numeric_limits<WORD>::max();
        const rapidjson::Value& port = member("Port");
        // IsUint has to come first, as GetUint may only be called on a value that passes it.
        if (!port.IsUint() || port.GetUint() == 0 || port.GetUint() > kLargestPort)
            reject("Port", "must be an integer from 1 to " + std::to_string(kLargestPort));
    }

    /// A value that is there must name a game that this client has a table for, or it would only fail once the player
    /// sits down in a room of that game.
    void checkGameKinds() const {
        // The key is optional: without it there is nothing to check.
        if (!has(LumoGameManager::kXzddKindKey)) return;
        const rapidjson::Value& kind = member(LumoGameManager::kXzddKindKey);
        if (!kind.IsInt() || !LumoGameManager::canBeXzddKind(kind.GetInt()))
            reject(LumoGameManager::kXzddKindKey, "must name a game kind from 1 to 65535 other than the lobby's own (" +
                                                      std::to_string(BrelMJ_KIND_ID) + ")");
    }

    /// A key given twice would be read as one value by one reader and as the other by another.
    void checkNoRepeatedKeys() const {
        // RapidJSON keeps both members of a repeated key. With "Port" given as 1 and then as 2,
        // member() would find the 1, while the map in textsAndIntegers would end up with the 2.
        std::set<std::string, std::less<>> keys;
        for (auto entry = m_object.MemberBegin(); entry != m_object.MemberEnd(); ++entry) {
            const std::string key = textOf(entry->name);
            if (!keys.insert(key).second) reject(key, "is given twice");
            // Goes down into nested objects, with the prefix extended so that the message names
            // the full path. Arrays are not searched.
            if (entry->value.IsObject()) Section(entry->value, m_file, m_prefix + key + '.').checkNoRepeatedKeys();
        }
    }

    // Never returns, so the getters can use a value right after their check without another
    // branch.
    [[noreturn]] void reject(const std::string& key, const std::string& problem) const {
        throw ConfigError(m_file + ": \"" + m_prefix + key + "\" " + problem);
    }

private:
    // All getters fetch their value here, so a missing key gives the same message everywhere.
    const rapidjson::Value& member(const char* key) const {
        const auto found = m_object.FindMember(key);
        if (found == m_object.MemberEnd()) reject(key, "is missing");
        return found->value;
    }

    const rapidjson::Value& m_object;
    std::string m_file;
    std::string m_prefix;
};

rapidjson::Document parse(const std::string& path) {
    std::error_code error;
    const auto json = engine::Files::instance().read(fs::absolute(path, error).string());
    if (!json) throw ConfigError(path + ": cannot read the config file");

    rapidjson::Document document;
    // The iterative parser keeps its state on the heap, so deep nesting does not use up the call
    // stack while parsing.
    document.Parse<rapidjson::kParseIterativeFlag>(json->data(), json->size());
    if (document.HasParseError()) {
        const auto line = 1 + std::ranges::count(json->substr(0, document.GetErrorOffset()), '\n');
        throw ConfigError(path + ": line " + std::to_string(line) + ": " +
                          rapidjson::GetParseError_En(document.GetParseError()));
    }
    if (!document.IsObject()) throw ConfigError(path + ": the config must be a JSON object");
    return document;
}

// The initialisers run in the order written, so with several faults the first in this order is the
// one reported.
CipherConstants readCipher(const Section& cipher) {
    return {.sendTable = cipher.permutation("send_table"),
            .receiveTable = cipher.permutation("receive_table"),
            .offsetStep = cipher.number<BYTE>("offset_step"),
            .multiplier = cipher.number<DWORD>("multiplier"),
            .addend = cipher.number<DWORD>("addend"),
            .mix = cipher.number<DWORD>("mix")};
}

std::string readCaFile(const Section& root, const std::string& configPath) {
    if (!root.has("ca_file")) return {};
    // Joining with an absolute path replaces the folder. For a config in /etc/game, "ca.pem" gives
    // /etc/game/ca.pem, while "/tmp/ca.pem" stays as it is.
    std::string file = fs::absolute(configPath).parent_path() / root.text("ca_file");
    if (!engine::Files::instance().exists(file)) root.reject("ca_file", "names no file");
    return file;
}

} // namespace

// Fills the result step by step and returns it only when all the reads have succeeded; otherwise
// the exception leaves the caller without a half-filled Deployment.
Deployment readConfigFile(const std::string& path) {
    const rapidjson::Document document = parse(path);
    const Section root(document, path);
    root.checkNoRepeatedKeys();

    Deployment deployment;
    const Section scriptValues = root.section("script_values");
    // The address, the port and the game kind get their stricter checks here, since
    // textsAndIntegers looks only at the type of a value.
    scriptValues.checkPlazaServer();
    scriptValues.checkGameKinds();
    deployment.scriptValues = scriptValues.textsAndIntegers();
    deployment.cipher = readCipher(root.section("cipher"));
    deployment.accountPassword = root.text("account_password");
    deployment.caFile = readCaFile(root, path);

    const Section weChat = root.section("wechat");
    deployment.weChat.oauthHost = weChat.text("oauth_host");
    deployment.weChat.payHost = weChat.text("pay_host");
    deployment.weChat.appId = weChat.authorisationPart("appid");
    deployment.weChat.secret = weChat.authorisationPart("secret");
    deployment.heepayHost = root.text("heepay_host");

    const Section accountService = root.section("account_service");
    deployment.accountService.url = accountService.text("url");
    deployment.accountService.appId = accountService.text("appid");
    deployment.accountService.appKey = accountService.text("appkey");
    return deployment;
}

} // namespace host
