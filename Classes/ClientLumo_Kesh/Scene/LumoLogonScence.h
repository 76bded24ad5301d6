// The first screen. A WeChat sign-in becomes the logon of a plaza account, which is registered when it is new.
#pragma once

#include "Engine/Scene/Node.h"
#include "GameLib/GameNet/MissionWeiXin.h"
#include "GameLib/Platform/PFKernel/CGPLoginMission.h"

struct WidgetUserInfo;

class LumoLogonScence final : public engine::Node,
                              public IGPLoginMissionSink,
                              public IWeiXinMissionSink,
                              public YubSingleton<LumoLogonScence> {
public:
    LumoLogonScence();

    bool init() override;
    void EnterScence() {}

    void Button_WeiXinLogon(engine::RefCounted* sender, WidgetUserInfo* info);

    void onWxLoginSuccess(const WxUserInfo& profile) override;
    /// The player has declined, or WeChat could not be reached or did not sign him in. He may press the button again.
    void onWxLoginFail(const std::string& reason) override;

    void onGPLoginSuccess() override;
    /// The one way in: the player's record, the server list and his login state have all come.
    void onGPLoginComplete() override;
    void onGPLoginFailure(DWORD code, const char* text) override;
    /// The sign-in has failed on the way, whatever had come of it; the player may try again.
    void onGPError(int code) override;

private:
    void RegisterAccount();
    std::string nickname() const;

    CGPLoginMission m_loginMission;
    WxUserInfo m_profile;
    bool m_triedRegistration = false; ///< Since the last WeChat sign-in.
};
