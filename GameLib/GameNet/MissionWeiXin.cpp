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
               MCWebReq::JsonCallback onReply) {
    std::string url = "https://" + Deployment::current().weChat.oauthHost + path + "?";
    for (const auto& [key, value] : query)
        MCWebReq::pushValue(url, key, MCWebReq::urlEncode(value));
    MCWebReq::instance().sendRequestDocumentUrl(url, std::move(onReply), nullptr);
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
    const std::string accessToken = secrets().text(kAccessToken);
    const std::string openid = secrets().text(kOpenId);
    if (accessToken.empty() || openid.empty())
        authorise();
    else
        Req_UserInfo(accessToken, openid);
}

void MissionWeiXin::Req_Access_token(const std::string& authorisation) {
    const std::vector<std::string> parts = utility::split(authorisation, ":");
    if (parts.size() != 4) return engine::logError("if (kVector.size() != 4)");
    m_appId = parts[0];
    m_appSecret = parts[1];
    askWeChat("/sns/oauth2/access_token",
              {{"appid", m_appId}, {"secret", m_appSecret}, {"code", parts[2]}, {"grant_type", parts[3]}},
              std::bind_front(&MissionWeiXin::Rsp_Access_token, this));
}

void MissionWeiXin::Req_Fail_token(const std::string& reason) {
    if (m_sink) m_sink->onWxLoginFail(reason);
}

void MissionWeiXin::Rsp_Access_token(const rapidjson::Document& reply) {
    engine::logInfo(" JNIMission expires_in:%d", MCWebReq::getDataValueInt(reply, "expires_in"));
    engine::logInfo(" JNIMission scope:%s", MCWebReq::getDataValueStr(reply, "scope").c_str());
    // An error reply leaves all four empty. The profile is then refused, which starts a new authorisation.
    for (const char* key : {kAccessToken, kRefreshToken, kOpenId, kUnionId})
        secrets().setText(key, MCWebReq::getDataValueStr(reply, key));
    Req_UserInfo(secrets().text(kAccessToken), secrets().text(kOpenId));
}

void MissionWeiXin::Req_UserInfo(const std::string& accessToken, const std::string& openid) {
    askWeChat("/sns/userinfo", {{kAccessToken, accessToken}, {kOpenId, openid}},
              std::bind_front(&MissionWeiXin::Rsp_UserInfo, this));
}

void MissionWeiXin::Rsp_UserInfo(const rapidjson::Document& reply) {
    if (MCWebReq::getDataValueInt(reply, "errcode") != 0) return authorise();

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
              std::bind_front(&MissionWeiXin::Rsp_RefreshToken, this));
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
