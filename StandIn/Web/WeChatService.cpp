#include "StandIn/Web/WeChatService.h"

#include "GameLib/Platform/PFDefine/MD5.h"
#include "StandIn/Web/Heads.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <variant>

namespace standin {
namespace {

constexpr std::string_view kCodePrefix = "user-";
constexpr std::size_t kIdLength = 28;
constexpr std::size_t kTokenLength = 64;
constexpr int kTokenSeconds = 7200;

WebReply json(std::initializer_list<std::pair<const char*, std::variant<std::string, int>>> members) {
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    writer.StartObject();
    for (const auto& [name, value] : members) {
        writer.Key(name);
        if (const int* number = std::get_if<int>(&value))
            writer.Int(*number);
        else
            writer.String(std::get<std::string>(value).c_str());
    }
    writer.EndObject();
    return {text.GetString(), "application/json"};
}

WebReply error(int code, const char* message) {
    return json({{"errcode", code}, {"errmsg", message}});
}

std::string percentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '%' && i + 2 < text.size()) {
            std::from_chars(text.data() + i + 1, text.data() + i + 3, byte, 16);
            i += 2;
        }
        decoded += static_cast<char>(byte);
    }
    return decoded;
}

std::string openId(const std::string& user) {
    return ("o" + md5("open " + user)).substr(0, kIdLength);
}

std::string unionId(const std::string& user) {
    return ("o" + md5("union " + user)).substr(0, kIdLength);
}

WebReply profile(const std::string& user, const std::string& origin) {
    const auto looks = static_cast<unsigned>(std::stoul(md5(user).substr(0, 4), nullptr, 16));
    const Sex sex = looks % 2 == 0 ? Sex::Woman : Sex::Man;
    return json({{"openid", openId(user)},
                 {"nickname", user},
                 {"sex", sex == Sex::Man ? 1 : 2},
                 {"province", "湖南"},
                 {"city", "长沙"},
                 {"country", "中国"},
                 {"headimgurl", origin + headPath(sex, looks / 2)},
                 {"unionid", unionId(user)}});
}

} // namespace

WebReply WeChatService::exchangeCode(const WebRequest& request) {
    const std::string code = request.field("code");
    if (request.field("appid") != m_credentials.appId) return error(40013, "invalid appid");
    if (request.field("secret") != m_credentials.appSecret) return error(40125, "invalid appsecret");
    if (request.field("grant_type") != "authorization_code") return error(40002, "invalid grant_type");
    if (!code.starts_with(kCodePrefix)) return error(40029, "invalid code");

    const std::scoped_lock lock(m_mutex);
    return grantTokens(percentDecoded(code.substr(kCodePrefix.size())));
}

WebReply WeChatService::refreshToken(const WebRequest& request) {
    if (request.field("appid") != m_credentials.appId) return error(40013, "invalid appid");
    if (request.field("grant_type") != "refresh_token") return error(40002, "invalid grant_type");

    const std::scoped_lock lock(m_mutex);
    const auto grant = m_usersByRefreshToken.find(request.field("refresh_token"));
    return grant == m_usersByRefreshToken.end() ? error(40030, "invalid refresh_token") : grantTokens(grant->second);
}

WebReply WeChatService::userInfo(const WebRequest& request, const std::string& origin) {
    const std::scoped_lock lock(m_mutex);
    const auto grant = m_usersByAccessToken.find(request.field("access_token"));
    if (grant == m_usersByAccessToken.end()) return error(40001, "invalid credential");
    if (request.field("openid") != openId(grant->second)) return error(40003, "invalid openid");
    return profile(grant->second, origin);
}

WebReply WeChatService::grantTokens(const std::string& user) {
    const std::string access = randomToken(kTokenLength);
    const std::string refresh = randomToken(kTokenLength);
    m_usersByAccessToken[access] = user;
    m_usersByRefreshToken[refresh] = user;
    return json({{"access_token", access},
                 {"expires_in", kTokenSeconds},
                 {"refresh_token", refresh},
                 {"openid", openId(user)},
                 {"scope", "snsapi_userinfo"},
                 {"unionid", unionId(user)}});
}

} // namespace standin
