#include "StandIn/Web/WebServices.h"

#include "StandIn/Web/PaymentServices.h"

namespace standin {
namespace {

constexpr const char* kAccountPath = "/api/queryweixin";
constexpr const char* kChannelAccepted = "0";
constexpr const char* kChannelRefused = "16";

bool isNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

WebServices::WebServices(const std::filesystem::path& certificateFile)
    : m_server(std::bind_front(&WebServices::route, this), certificateFile) {}

void WebServices::describe(Deployment& deployment) const {
    deployment.caFile = m_server.certificateFile();
    deployment.weChat = {m_server.host(), m_server.host(), m_credentials.appId, m_credentials.appSecret};
    deployment.heepayHost = m_server.host();
    deployment.accountService = {m_server.origin() + kAccountPath + "?", m_credentials.accountAppId,
                                 m_credentials.accountAppKey};
}

WebReply WebServices::route(const WebRequest& request) {
    const std::string& path = request.path;
    if (path == "/sns/oauth2/access_token") return m_weChat.exchangeCode(request);
    if (path == "/sns/oauth2/refresh_token") return m_weChat.refreshToken(request);
    if (path == "/sns/userinfo") return m_weChat.userInfo(request, m_server.origin());
    if (path == "/pay/unifiedorder") return weChatUnifiedOrder(request, m_credentials.weChatPayKey);
    if (path == "/Phone/SDK/PayInit.aspx") return heepayInit(request, m_credentials.heepayKey);
    if (path == kAccountPath) return checkChannel(request);
    return serveHead(request);
}

/// Every number is a valid channel code. The client knows one refusal only, so a wrong key gets that too.
WebReply WebServices::checkChannel(const WebRequest& request) const {
    const bool accepted = request.field("appid") == m_credentials.accountAppId &&
                          request.field("appkey") == m_credentials.accountAppKey &&
                          isNumber(request.field("u_weixin")) && isNumber(request.field("channel"));
    return {accepted ? kChannelAccepted : kChannelRefused};
}

} // namespace standin
