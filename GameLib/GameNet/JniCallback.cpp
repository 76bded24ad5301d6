#include "GameLib/GameNet/JniCallback.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Scheduler.h"
#include "GameLib/Game/Game/UserInfo.h"
#include "GameLib/GameNet/MissionWeiXin.h"
#include "GameLib/GameNet/PayMananger.h"

namespace {

/// The singleton is reached, and perhaps created, on the main thread only.
template <class Service, class Text>
void post(void (Service::*handler)(Text), std::string text) {
    engine::Scheduler::instance().performOnMainThread(
        [handler, text = std::move(text)] { (Service::Instance()->*handler)(text); });
}

template <class Handler>
void logAndPost(Handler handler, std::string text) {
    engine::logInfo("JinCallBack :%s", text.c_str());
    post(handler, std::move(text));
}

} // namespace

void JniCallback::WxLoginGetAccessToken(std::string authorisation) {
    post(&MissionWeiXin::Req_Access_token, std::move(authorisation)); // Not logged: it holds the secret.
}

void JniCallback::WxLoginGetFailToken(std::string reason) {
    logAndPost(&MissionWeiXin::Req_Fail_token, std::move(reason));
}

void JniCallback::WxPayResp(std::string code) {
    logAndPost(&PayMananger::jni_WeiXinResoult, std::move(code));
}

void JniCallback::HuiPayResp(std::string code) {
    logAndPost(&PayMananger::jni_HuiResoult, std::move(code));
}

void JniCallback::GPSGetPos(std::string location) {
    logAndPost(&UserInfo::modeGPS, std::move(location));
}
