// Binding a channel code: the account service checks it, and the plaza server keeps it.
#include "Classes/ClientLumo_Kesh/Scene/LumoHomeScence.h"
#include "GameLib/Game/Game/UserInfo.h"
#include "GameLib/Game/Script/NoticeMsg.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "GameLib/GameNet/MCWebReq.h"
#include "GameLib/Platform/Deployment.h"

namespace {

/// The one reply of the account service that is not an acceptance.
constexpr std::string_view kInvalidChannel = "16";

// Joins the service's address and the query. The texts are URL-encoded because a "&" or "=" typed
// into the channel field would otherwise split the query: "a&b" has to travel as "a%26b". The user
// ID is a number and needs no encoding.
std::string channelQueryUrl(const std::string& channel) {
    const Deployment::AccountService& service = Deployment::current().accountService;
    std::string query;
    MCWebReq::pushValue(query, "appid", MCWebReq::urlEncode(service.appId));
    MCWebReq::pushValue(query, "appkey", MCWebReq::urlEncode(service.appKey));
    MCWebReq::pushValue(query, "channel", MCWebReq::urlEncode(channel));
    MCWebReq::pushValue(query, "u_weixin", UserInfo::Instance()->getUserID());
    return service.url + query;
}

} // namespace

void LumoHomeScence::Button_SetChannel(Sender, WidgetUserInfo*) {
    Req_UserInfo(WidgetFun::getEditeText(this, "Edit_HomeChannel"));
}

void LumoHomeScence::Req_UserInfo(const std::string& channel) {
    // An empty field sends nothing and shows no message.
    if (channel.empty()) return;
    // Kept for Rsp_UserInfo: the reply says whether the code is valid, and the code itself is
    // needed once more to bind it.
    m_requestedChannel = channel;
    // The callback holds a plain pointer to this screen, which must outlive the request.
    MCWebReq::instance().sendRequestDocumentUrl(channelQueryUrl(channel), nullptr,
                                                std::bind_front(&LumoHomeScence::Rsp_UserInfo, this));
}

// An empty reply counts as a network error and "16" as a wrong code; anything else is an
// acceptance. An accepted code is bound only if the user has no channel yet, so an existing one is
// never replaced from here. The account is requested again in all of these cases.
void LumoHomeScence::Rsp_UserInfo(const std::string& reply) {
    UserInfo* const user = UserInfo::Instance();
    if (reply.empty()) {
        NoticeMsg::Instance()->ShowTopMsgByScript("NetError");
    } else if (reply == kInvalidChannel) {
        NoticeMsg::Instance()->ShowTopMsgByScript("ChannelError");
    } else if (user->getUserChannel().empty()) {
        m_individualMission.modifyUserChannel(m_requestedChannel);
    }
    user->reqAccountInfo(0);
}

// The mode is not looked at: whichever request succeeded, the server's own text is shown.
void LumoHomeScence::onGPIndividualSuccess(int /*mode*/, const char* text) {
    NoticeMsg::Instance()->ShowTopMsg(utility::a_u8(text));
}

void LumoHomeScence::onGPIndividualFailure(int /*mode*/, const char* text) {
    NoticeMsg::Instance()->ShowTopMsg(utility::a_u8(text));
}
