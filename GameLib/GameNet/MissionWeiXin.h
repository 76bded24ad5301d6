// Signs the player in with WeChat, and shares to it.
//
// The Java side obtains a code, the code buys an access token, and the token the profile. A stored token skips the
// first two steps for as long as WeChat accepts it.
#pragma once

#include "GameLib/Game/Yub/YubSingleton.h"
#include "GameLib/GameNet/MCWebReq.h"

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
    /// The reason is for the log; the sign-in has ended, and may be started again.
    virtual void onWxLoginFail(const std::string& /*reason*/) {}
};

class MissionWeiXin : public YubSingleton<MissionWeiXin> {
public:
    IWeiXinMissionSink* getMissionSink() const { return m_sink; }
    void setMissionSink(IWeiXinMissionSink* sink) { m_sink = sink; }

    /// Ends with the sink's success or its failure. A stored token that WeChat refuses asks the player once more.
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
    /// Of a web request of that step of the sign-in.
    MCWebReq::FailureCallback failure(std::string step);

    IWeiXinMissionSink* m_sink = nullptr;
    bool m_hasFreshToken = false; ///< The profile is asked for with a token granted in this sign-in.
    std::string m_appId;
    std::string m_appSecret;
};
