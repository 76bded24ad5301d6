// What a client must know to be served by the stand-in's web services.
#pragma once

#include "StandIn/Secrets.h"

namespace standin {

/// New with every start.
struct WebCredentials {
    std::string appId = "wx" + randomToken(16);
    std::string appSecret = randomToken(32);
    std::string weChatPayKey = randomToken(32);
    std::string heepayKey = randomToken(24);
    std::string accountAppId = "100";
    std::string accountAppKey = randomToken(10);
};

} // namespace standin
