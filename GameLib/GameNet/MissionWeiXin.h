// Signs the player in with WeChat, and shares to it.
//
// The Java side obtains a code, the code buys an access token, and the token the profile. A stored token skips the
// first two steps for as long as WeChat accepts it.
#pragma once

#include "GameLib/Game/Yub/YubSingleton.h"

#include <rapidjson/fwd.h>

#include <string>

struct WxUserInfo {
    std::string openid;
    std::string nickname;
    int sex = 0; ///< 0 for a woman, else 1.
    std::string province;
    std::string city;
    std::string country;
    std::string headimgurl;
    std::string unionid;
};

class IWeiXinMissionSink {
public:
    virtual ~IWeiXinMissionSink() = default;
    virtual void onWxLoginSuccess(const WxUserInfo& /*profile*/) {}
    virtual void onWxLoginFail(const std::string& /*reason*/) {}
};

class MissionWeiXin : public YubSingleton<MissionWeiXin> {
public:
    IWeiXinMissionSink* getMissionSink() const { return m_sink; }
    void setMissionSink(IWeiXinMissionSink* sink) { m_sink = sink; }

    /// A web request that fails on the way ends the sign-in without a word to the sink.
    void logonWeiXin();

    /// The Java side's answer: app id, app secret, code and grant type, joined by ":".
    void Req_Access_token(const std::string& authorisation);
    void Req_Fail_token(const std::string& reason);
    void Rsp_Access_token(const rapidjson::Document& reply);
    void Req_UserInfo(const std::string& accessToken, const std::string& openid);
    void Rsp_UserInfo(const rapidjson::Document& reply);

    void Req_RefreshToken();
    void Rsp_RefreshToken(const rapidjson::Document& reply);
    /// Forgets the tokens, so that the next sign-in asks the player again.
    void restWeiXin();

    // The scene is WeChat's: 0 is a chat.
    void shareUrlWeiXin(const std::string& url, const std::string& title, const std::string& description, int scene);
    void shareScreenWeiXin(const std::string& imagePath, int scene);
    void captureScreen(bool captured, const std::string& imagePath, int scene);
    void shareTextWeiXin(const std::string& text, int scene);

private:
    IWeiXinMissionSink* m_sink = nullptr;
    std::string m_appId;
    std::string m_appSecret;
};
