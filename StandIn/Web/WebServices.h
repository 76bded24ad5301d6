// Every web service that the client talks to, behind one HTTPS server that runs on threads of its own.
#pragma once

#include "StandIn/Web/Heads.h"
#include "StandIn/Web/WeChatService.h"

namespace standin {

class WebServices {
public:
    /// The certificate of the services goes to the file, or to a temporary one when none is named.
    explicit WebServices(const std::filesystem::path& certificateFile = {});

    const WebCredentials& credentials() const { return m_credentials; }

    /// Where a head image is served. Any number picks one, and neighbouring numbers pick different ones.
    std::string headUrl(Sex sex, unsigned number) const { return m_server.origin() + headPath(sex, number); }

    /// Points a client at these services.
    void describe(Deployment& deployment) const;

private:
    WebReply route(const WebRequest& request);
    WebReply checkChannel(const WebRequest& request) const;

    WebCredentials m_credentials;
    WeChatService m_weChat{m_credentials};
    HttpsServer m_server; ///< After all that its handler uses.
};

} // namespace standin
