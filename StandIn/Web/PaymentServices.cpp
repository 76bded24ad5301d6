#include "StandIn/Web/PaymentServices.h"

#include "GameLib/Platform/PFDefine/MD5.h"
#include "StandIn/Secrets.h"

#include <tinyxml2.h>

#include <cstdlib>

namespace standin {
namespace {

constexpr std::size_t kOrderIdLength = 32;

std::string element(const std::string& name, const std::string& content) {
    return "<" + name + ">" + content + "</" + name + ">";
}

std::string textElement(const std::string& name, const std::string& text) {
    return element(name, "<![CDATA[" + text + "]]>");
}

WebReply unifiedOrderReply(const std::string& code, const std::string& message, const std::string& rest = {}) {
    return {element("xml", textElement("return_code", code) + textElement("return_msg", message) + rest), "text/xml"};
}

/// The elements under the root that have a text.
WebRequest::Fields readOrder(const std::string& xml) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement()) return {};
    WebRequest::Fields order;
    for (const auto* child = document.RootElement()->FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (child->GetText()) order[child->Name()] = child->GetText();
    }
    return order;
}

} // namespace

WebReply weChatUnifiedOrder(const WebRequest& request, const std::string& key) {
    WebRequest::Fields order = readOrder(request.body);
    if (order.empty()) return unifiedOrderReply("FAIL", "XML格式错误");

    std::string signedText;
    for (const auto& [name, value] : order) {
        if (name != "sign") signedText.append(name).append("=").append(value).append("&");
    }
    if (order["sign"] != md5(signedText + "key=" + key)) return unifiedOrderReply("FAIL", "签名错误");

    // A request that is in order says "OK" even when the order is refused.
    if (std::strtol(order["total_fee"].c_str(), nullptr, 10) <= 0)
        return unifiedOrderReply("SUCCESS", "OK",
                                 textElement("result_code", "FAIL") + textElement("err_code_des", "订单金额无效"));
    return unifiedOrderReply("SUCCESS", "OK",
                             textElement("result_code", "SUCCESS") +
                                 textElement("prepay_id", "wx" + randomToken(kOrderIdLength)));
}

WebReply heepayInit(const WebRequest& request, const std::string& key) {
    std::string signedText;
    for (const char* name :
         {"version", "agent_id", "agent_bill_id", "agent_bill_time", "pay_type", "pay_amt", "notify_url", "user_ip"})
        signedText.append(name).append("=").append(request.field(name)).append("&");
    if (request.field("sign") != md5(signedText + "key=" + key)) return {element("error", "签名错误"), "text/xml"};
    return {element("token_id", randomToken(kOrderIdLength)), "text/xml"};
}

} // namespace standin
