#include "GameLib/GameNet/MissionWeiXin.h"

#include "Engine/Base/Log.h"
#include "Engine/Storage/SecretStore.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/GameNet/JniFun.h"
#include "GameLib/GameNet/MCWebReq.h"
#include "GameLib/Platform/Deployment.h"

namespace {

// Each is the name of a stored value, of a query field and of a member of WeChat's replies.
constexpr const char* kAccessToken = "access_token";
constexpr const char* kRefreshToken = "refresh_token";
constexpr const char* kOpenId = "openid";
constexpr const char* kUnionId = "unionid";

constexpr int kWeChatFemale = 2;

engine::SecretStore& secrets() {
    return engine::SecretStore::instance();
}

void askWeChat(const char* path, std::initializer_list<std::pair<const char*, std::string>> query,
               MCWebReq::JsonCallback onReply, MCWebReq::FailureCallback onFailure) {
    std::string url = "https://" + Deployment::current().weChat.oauthHost + path + "?";
    for (const auto& [key, value] : query)
        MCWebReq::pushValue(url, key, MCWebReq::urlEncode(value));
    MCWebReq::instance().sendRequestDocumentUrl(url, std::move(onReply), nullptr, {}, std::move(onFailure));
}

void authorise() {
    JniFun::longinWX("", "");
}

WxUserInfo readProfile(const rapidjson::Document& reply) {
    const auto text = [&](const char* key) { return MCWebReq::getDataValueStr(reply, key); };
    return {.openid = text(kOpenId),
            .nickname = text("nickname"),
            .sex = MCWebReq::getDataValueInt(reply, "sex") == kWeChatFemale ? 0 : 1,
            .province = text("province"),
            .city = text("city"),
            .country = text("country"),
            .headimgurl = text("headimgurl"),
            .unionid = text(kUnionId)};
}

} // namespace

void MissionWeiXin::logonWeiXin() {
    m_hasFreshToken = false;
    const std::string accessToken = secrets().text(kAccessToken);
    const std::string openid = secrets().text(kOpenId);
    if (accessToken.empty() || openid.empty())
        authorise();
    else
        Req_UserInfo(accessToken, openid);
}

void MissionWeiXin::Req_Access_token(const std::string& authorisation) {
    // An app id or secret that holds a ":" cannot be told from its neighbours. Guessing would send a piece of the
    // secret in another field, so nothing is sent.
    const std::vector<std::string> parts = utility::split(authorisation, ":");
    if (parts.size() != 4) {
        engine::logError("if (kVector.size() != 4)");
        return Req_Fail_token("The authorisation is not app id, secret, code and grant type");
    }
    m_appId = parts[0];
    m_appSecret = parts[1];
    askWeChat("/sns/oauth2/access_token",
              {{"appid", m_appId}, {"secret", m_appSecret}, {"code", parts[2]}, {"grant_type", parts[3]}},
              std::bind_front(&MissionWeiXin::Rsp_Access_token, this), failure("the code's exchange"));
}

void MissionWeiXin::Req_Fail_token(const std::string& reason) {
    engine::logInfo("The WeChat sign-in failed: %s", reason.c_str());
    if (m_sink) m_sink->onWxLoginFail(reason);
}

MCWebReq::FailureCallback MissionWeiXin::failure(std::string step) {
    return [this, step = std::move(step)](const std::string& reason) { Req_Fail_token(step + ": " + reason); };
}

void MissionWeiXin::Rsp_Access_token(const rapidjson::Document& reply) {
    engine::logInfo(" JNIMission expires_in:%d", MCWebReq::getDataValueInt(reply, "expires_in"));
    engine::logInfo(" JNIMission scope:%s", MCWebReq::getDataValueStr(reply, "scope").c_str());
    // An error reply leaves all four empty, so that the next sign-in asks the player again.
    for (const char* key : {kAccessToken, kRefreshToken, kOpenId, kUnionId})
        secrets().setText(key, MCWebReq::getDataValueStr(reply, key));
    if (secrets().text(kAccessToken).empty() || secrets().text(kOpenId).empty())
        return Req_Fail_token("WeChat refused the code, with the error " +
                              std::to_string(MCWebReq::getDataValueInt(reply, "errcode")));
    m_hasFreshToken = true;
    Req_UserInfo(secrets().text(kAccessToken), secrets().text(kOpenId));
}

void MissionWeiXin::Req_UserInfo(const std::string& accessToken, const std::string& openid) {
    askWeChat("/sns/userinfo", {{kAccessToken, accessToken}, {kOpenId, openid}},
              std::bind_front(&MissionWeiXin::Rsp_UserInfo, this), failure("the profile"));
}

void MissionWeiXin::Rsp_UserInfo(const rapidjson::Document& reply) {
    if (const int error = MCWebReq::getDataValueInt(reply, "errcode"); error != 0) {
        restWeiXin();
        // A stored token may have expired, and the player is asked again; a token just granted that is refused
        // would be refused again, and each time WeChat's authorisation would open anew.
        if (!std::exchange(m_hasFreshToken, false)) return authorise();
        return Req_Fail_token("WeChat refused the profile, with the error " + std::to_string(error));
    }

    const WxUserInfo profile = readProfile(reply);
    // The account's name derives from the openid: all who signed in without one would share an account.
    if (profile.openid.empty()) return Req_Fail_token("The WeChat profile has no openid");
    secrets().setText(kOpenId, profile.openid);
    secrets().setText(kUnionId, profile.unionid);
    if (m_sink) m_sink->onWxLoginSuccess(profile);
}

void MissionWeiXin::Req_RefreshToken() {
    askWeChat("/sns/oauth2/refresh_token",
              {{"appid", m_appId}, {"grant_type", kRefreshToken}, {kRefreshToken, secrets().text(kRefreshToken)}},
              std::bind_front(&MissionWeiXin::Rsp_RefreshToken, this), failure("the token's refresh"));
}

void MissionWeiXin::Rsp_RefreshToken(const rapidjson::Document& reply) {
    Rsp_Access_token(reply);
}

void MissionWeiXin::restWeiXin() {
    secrets().setText(kAccessToken, "");
    secrets().setText(kRefreshToken, "");
}

void MissionWeiXin::shareUrlWeiXin(const std::string& url, const std::string& title, const std::string& description,
                                   int scene) {
    JniFun::shareUrlWX(url, title, description, scene);
}

void MissionWeiXin::shareScreenWeiXin(const std::string& imagePath, int scene) {
    captureScreen(true, imagePath, scene);
}

void MissionWeiXin::captureScreen(bool captured, const std::string& imagePath, int scene) {
    if (!captured) return engine::logError("MissionWeiXin captureScreen failed!");
    engine::logInfo("MissionWeiXin captureScreen:%s", imagePath.c_str());
    JniFun::shareImageWX(imagePath, scene);
}

void MissionWeiXin::shareTextWeiXin(const std::string& text, int scene) {
    JniFun::shareTextWX(text, scene);
}
