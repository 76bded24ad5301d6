// Replies of the web services, as the client reads them: JSON from the directory and from WeChat's sign-in, and the
// XML and text of the two payment services, handed to the real payment flow.
#include "GameLib/GameNet/MCWebReq.h"
#include "GameLib/GameNet/PayMananger.h"
#include "GameLib/GameNet/PayXml.h"
#include "Tests/Fuzz/Support/SeatedClient.h"

#include <rapidjson/document.h>

using fuzz::SeatedClient;

namespace {

/// The members that the client looks for in a JSON reply.
constexpr const char* kJsonKeys[] = {"access_token", "refresh_token", "openid", "unionid",          "nickname",
                                     "sex",          "province",      "city",   "country",          "headimgurl",
                                     "errcode",      "expires_in",    "scope",  "web_service_root", "logon_server_ip"};

void readJson(const std::string& reply) {
    rapidjson::Document document;
    if (!MCWebReq::parseDataByJson(reply, document)) return;
    for (const char* key : kJsonKeys) {
        MCWebReq::getDataValueStr(document, key);
        MCWebReq::getDataValueInt(document, key);
    }
    MCWebReq::instance().CB_IP(document);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    fuzz::seatedClient(SeatedClient::Table::Home);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::seatedClient(SeatedClient::Table::Home);
    const std::string reply(reinterpret_cast<const char*>(data), size);
    readJson(reply);

    PayMananger& payments = *PayMananger::Instance();
    payments.clearItem();
    payments.CB_StartWeiXinPay(reply);
    payments.clearItem();
    payments.CB_StartHuiPay(reply);
    payments.clearItem();
    return 0;
}
