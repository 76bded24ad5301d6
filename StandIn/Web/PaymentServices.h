// WeChat Pay and Heepay, as far as preparing an order: each checks the signature and issues an id. No money moves.
#pragma once

#include "StandIn/Web/HttpsServer.h"

namespace standin {

WebReply weChatUnifiedOrder(const WebRequest& request, const std::string& key);
WebReply heepayInit(const WebRequest& request, const std::string& key);

} // namespace standin
