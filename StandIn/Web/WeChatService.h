// WeChat's OAuth service. There is no WeChat app to issue codes, so a code is simply "user-" followed by the name of
// whoever signs in, percent-encoded. The same name is always the same person.
#pragma once

#include "StandIn/Web/HttpsServer.h"
#include "StandIn/Web/WebCredentials.h"

#include <mutex>

namespace standin {

/// Like the real one, it reports errors in a reply with status 200. Tokens last until the stand-in ends.
class WeChatService {
public:
    explicit WeChatService(const WebCredentials& credentials) : m_credentials(credentials) {}

    WebReply exchangeCode(const WebRequest& request);
    WebReply refreshToken(const WebRequest& request);
    /// The head image's address begins with the origin.
    WebReply userInfo(const WebRequest& request, const std::string& origin);

private:
    WebReply grantTokens(const std::string& user);

    const WebCredentials& m_credentials;
    std::mutex m_mutex;
    std::map<std::string, std::string> m_usersByAccessToken;
    std::map<std::string, std::string> m_usersByRefreshToken;
};

} // namespace standin
