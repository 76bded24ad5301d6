#include "Classes/ClientLumo_Kesh/Scene/LumoLogonScence.h"

#include "Classes/ClientLumo_Kesh/Scene/LumoHomeScence.h"
#include "Classes/ClientLumo_Kesh/Scene/LumoScenceManager.h"
#include "Engine/Scene/Director.h"
#include "Engine/Storage/Settings.h"
#include "GameLib/Game/Game/UserInfo.h"
#include "GameLib/Game/Script/NoticeMsg.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "GameLib/Game/Widget/WidgetManager.h"
#include "GameLib/Game/Widget/WidgetScenceXMLparse.h"
#include "GameLib/Platform/Deployment.h"

namespace {

constexpr std::string_view kAgreementBox = "Button_UserXieYiCheak";
constexpr std::string_view kAccountKey = "Accounts";
constexpr const char* kAccountPrefix = "WeiXin";
constexpr int kNicknameCharacters = 6;

/// The failures with which a plaza server says that it does not know the account.
bool asksForRegistration(DWORD code) {
    return code == 1 || code == 3;
}

/// A logon or a registration of the account that belongs to the profile.
template <class Request>
Request requestFor(const WxUserInfo& profile) {
    Request request;
    setFieldText(request.szAccounts, kAccountPrefix + profile.openid);
    setFieldText(request.szPassword, Deployment::current().accountPassword);
    return request;
}

} // namespace

LumoLogonScence::LumoLogonScence() : m_loginMission(plazaAddress(), plazaPort()) {
    init();
    MissionWeiXin::Instance()->setMissionSink(this);
    m_loginMission.setMissionSink(this);
}

bool LumoLogonScence::init() {
    if (!Node::init()) return false;
    // The first screen, and the only way in: without its controls the client would show a bare background.
    if (!WidgetScenceXMLparse("Script/LumoLogonScence.xml", this).isWhole()) {
        engine::Director::instance().endInFailure();
        return false;
    }
    WidgetManager::addButtonCB("Button_WeiXinLogon", this, &LumoLogonScence::Button_WeiXinLogon);
    WidgetFun::setChecked(this, kAgreementBox, true);
    return true;
}

void LumoLogonScence::Button_WeiXinLogon(engine::RefCounted* /*sender*/, WidgetUserInfo* /*info*/) {
    if (WidgetFun::isChecked(this, kAgreementBox)) {
        // Home comes once the sign-in has gone through the servers, a few frames from now.
        LumoHomeScence::Instance()->preparePictures();
        MissionWeiXin::Instance()->logonWeiXin();
    } else {
        NoticeMsg::Instance()->ShowTopMsgByScript("AcceptXieYi");
    }
}

void LumoLogonScence::onWxLoginSuccess(const WxUserInfo& profile) {
    m_profile = profile;
    m_triedRegistration = false;
    m_loginMission.loginAccount(requestFor<CMD_GP_LogonAccounts>(m_profile));
    setFieldText(UserInfo::Instance()->getUserData()->szHeadHttp, m_profile.headimgurl);
}

void LumoLogonScence::onWxLoginFail(const std::string& /*reason*/) {
    NoticeMsg::Instance()->ShowTopMsgByScript("WeiXinLoginFail");
}

void LumoLogonScence::RegisterAccount() {
    if (!VERIFY(!m_profile.openid.empty())) return;
    m_triedRegistration = true;
    auto request = requestFor<CMD_GP_RegisterAccounts>(m_profile);
    setFieldUtf8(request.szNickName, nickname());
    m_loginMission.registerServer(request);
}

std::string LumoLogonScence::nickname() const {
    return utility::subUTF8(m_profile.nickname, 0, kNicknameCharacters);
}

// The record is filled, but the server list and the login state are still to come: the player stays here until they
// have, or the link has failed and he is told so.
void LumoLogonScence::onGPLoginSuccess() {}

void LumoLogonScence::onGPLoginComplete() {
    UserInfo* const user = UserInfo::Instance();
    engine::Settings::instance().setText(kAccountKey, user->getAccounts());
    LumoScenceManager::Instance()->InHomeScence();

    user->modeName(nickname());
    user->modeGender(static_cast<BYTE>(m_profile.sex));
    user->modeHeadHttp(user->getHeadHttp());
}

void LumoLogonScence::onGPLoginFailure(DWORD code, const char* text) {
    if (asksForRegistration(code) && !m_triedRegistration) {
        RegisterAccount();
    } else {
        NoticeMsg::Instance()->ShowTopMsg(text);
    }
}

void LumoLogonScence::onGPError(int /*code*/) {
    NoticeMsg::Instance()->ShowTopMsgByScript("NetError");
}
