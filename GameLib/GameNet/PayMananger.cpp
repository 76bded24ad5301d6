/*
 * Takes one order at a time through WeChat Pay or Heepay. A start method stores the order and its
 * item id, signs the values and asks the service to prepare a payment. The matching CB_ method
 * takes an id or token from the reply and passes it to the payment SDK through JniFun. The SDK's
 * result comes in at a jni_ method, which reports a paid order to the plaza server and closes it.
 * The stored order links these steps, since replies and results carry only text.
 */
#include "GameLib/GameNet/PayMananger.h"

#include "GameLib/Game/Game/ScenceManagerBase.h"
#include "GameLib/Game/Game/UserInfo.h"
#include "GameLib/Game/Script/NoticeMsg.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/GameNet/JniFun.h"
#include "GameLib/GameNet/MCWebReq.h"
#include "GameLib/GameNet/PayXml.h"
#include "GameLib/Platform/Deployment.h"
#include "GameLib/Platform/PFDefine/MD5.h"

namespace {

constexpr const char* kWeiXinOrderError = "WeiXinOder Error = ";
constexpr const char* kWeiXinPackage = "Sign=WXPay";
constexpr const char* kWeiXinPaid = "0";
constexpr const char* kHuiPaid = "01";
constexpr const char* kHuiPayType = "30";

using Pairs = std::vector<std::pair<std::string, std::string>>;

/// Covers the values as they are, however they travel.
std::string sign(const Pairs& pairs, const std::string& key) {
    // The key goes in last, behind the values in the caller's order. MD5 depends on every
    // character, so reordering a list that is passed in changes the signature.
    std::string text;
    for (const auto& [name, value] : pairs)
        MCWebReq::pushValue(text, name, value);
    MCWebReq::pushValue(text, "key", key);
    return md5(text);
}

// Joins the fields with "|" and without names, so that they can be told apart only by position:
// "a", "b" and "c" become "a|b|c".
template <class... Fields>
std::string handOff(const std::string& first, const Fields&... rest) {
    return (first + ... + (std::string("|") + rest));
}

/// Empty when the reply holds none.
std::string huiToken(const std::string& reply) {
    const auto around = utility::split(reply, "<token_id>");
    // The token is what stands between the two tags. Without a closing tag find() gives npos, and
    // the whole rest is taken.
    return around.size() < 2 ? std::string() : around[1].substr(0, around[1].find("</token_id>"));
}

/// "3.50" is 350. Worked out on the digits, which a float would not keep.
int inSmallestUnit(const std::string& amount) {
    const std::size_t point = amount.find('.');
    std::string hundredths = point == std::string::npos ? "" : amount.substr(point + 1);
    // Pads or cuts to two digits: "3.5" leaves "5", which becomes "50" and so 350; "3" has no
    // point, gets "00" and becomes 300. A third decimal is dropped.
    hundredths.resize(2, '0');
    return utility::parseInt(amount.substr(0, point) + hundredths);
}

void show(const std::string& message) {
    NoticeMsg::Instance()->ShowTopMsg(message);
}

} // namespace

PayMananger::PayMananger() : m_shopMission(plazaAddress(), plazaPort()) {
    m_shopMission.setMissionSink(this);
    m_shopMission.setFailureSink(ScenceManagerBase::failureSink());
}

// Both resets matter: m_itemId lets the next start method in, and a token left behind would make
// CB_StartHuiPay ignore the next order's reply. The order records stay until the next start
// overwrites them.
void PayMananger::clearItem() {
    m_itemId = kNoItem;
    m_huiToken.clear();
}

void PayMananger::failOrder(const std::string& message) {
    show(message);
    clearItem();
}

// Reads m_itemId, so it has to run before clearItem(), which sets that to kNoItem. What the three
// texts hold depends on the service.
void PayMananger::reportPaid(int amount, const std::string& first, const std::string& second,
                             const std::string& third) {
    m_shopMission.UpShopOder({.dwUserID = UserInfo::Instance()->getUserID(),
                              .dwItemID = static_cast<DWORD>(m_itemId),
                              .dwAmount = static_cast<DWORD>(amount),
                              .strPayInfo1 = first,
                              .strPayInfo2 = second,
                              .strPayInfo3 = third,
                              .strPayInfo4 = {}});
}

void PayMananger::startWeiXinPay(const WeiXinPayInfo& order, int itemId) {
    if (isInShopping()) return;
    // Set before the request goes out, so that a second start during the wait returns at the check
    // above.
    m_itemId = itemId;
    // Kept for the later steps: the reply's handler signs again with the key, and the result's
    // handler reports total_fee.
    m_weiXinOrder = order;

    // In alphabetical order, as the signature needs them.
    const Pairs pairs{{"appid", order.appid},
                      {"attach", order.attach.empty() ? "attach" : order.attach},
                      {"body", order.body.empty() ? "body" : order.body},
                      {"mch_id", order.mch_id},
                      {"nonce_str", order.nonce_str},
                      {"notify_url", order.notify_url},
                      {"out_trade_no", order.out_trade_no},
                      {"spbill_create_ip", order.spbill_create_ip},
                      {"total_fee", order.total_fee},
                      {"trade_type", order.trade_type}};
    // setPayForKey needs a root to add to, so the text starts with an empty one. Each round parses
    // the whole text and prints it again with one more element.
    std::string xml = "<xml></xml>";
    for (const auto& [name, value] : pairs)
        xml = setPayForKey(name, value, xml);
    // Added last, as a signature cannot cover itself. The same pairs feed the XML and the
    // signature, so the default texts for an empty attach or body agree in both.
    xml = setPayForKey("sign", sign(pairs, order.key), xml);

    MCWebReq::instance().sendRequestStr("https://" + Deployment::current().weChat.payHost + "/pay/unifiedorder",
                                        std::bind_front(&PayMananger::CB_StartWeiXinPay, this), xml);
}

void PayMananger::CB_StartWeiXinPay(const std::string& reply) {
    const std::string message = getPayForKey("return_msg", reply);
    if (message != "OK") return failOrder(kWeiXinOrderError + message);

    // "OK" only says that the request was understood.
    m_prepayId = getPayForKey("prepay_id", reply);
    if (m_prepayId.empty()) {
        // A refused order has no prepay_id, and err_code_des tells why. If that is empty too, the
        // message names the missing element instead.
        const std::string reason = getPayForKey("err_code_des", reply);
        return failOrder(kWeiXinOrderError + (reason.empty() ? "prepay_id" : reason));
    }
    show(message);

    const WeiXinPayInfo& order = m_weiXinOrder;
    // One string serves as both noncestr and timestamp. It is signed and handed over in both
    // places, so the two must change together.
    const std::string& timestamp = order.nonce_str;
    // A second signature, under other names than the order's: mch_id is signed as partnerid here,
    // and nonce_str as noncestr. The names are in alphabetical order again.
    const std::string signature = sign({{"appid", order.appid},
                                        {"noncestr", order.nonce_str},
                                        {"package", kWeiXinPackage},
                                        {"partnerid", order.mch_id},
                                        {"prepayid", m_prepayId},
                                        {"timestamp", timestamp}},
                                       order.key);
    JniFun::startWeiXinPay(
        handOff(order.appid, order.mch_id, m_prepayId, order.nonce_str, timestamp, kWeiXinPackage, signature));
}

void PayMananger::jni_WeiXinResoult(const std::string& code) {
    show(code);
    const WeiXinPayInfo& order = m_weiXinOrder;
    // total_fee is in the smallest unit already, so "350" is reported as 350. Any other code
    // reports nothing, but the order is closed either way.
    if (code == kWeiXinPaid) reportPaid(utility::parseInt(order.total_fee), order.appid, order.mch_id, m_prepayId);
    clearItem();
}

void PayMananger::startHuiPay(const HuiPayInfo& order, int itemId) {
    if (isInShopping()) return;
    m_itemId = itemId;
    m_huiOrder = order;

    // This signature has an order of its own, which is not the query's, and leaves out fields such
    // as goods_name and remark. One list therefore cannot serve both.
    const std::string signature = sign({{"version", order.version},
                                        {"agent_id", order.agent_id},
                                        {"agent_bill_id", order.agent_bill_id},
                                        {"agent_bill_time", order.agent_bill_time},
                                        {"pay_type", order.pay_type},
                                        {"pay_amt", order.pay_amt},
                                        {"notify_url", order.notify_url},
                                        {"user_ip", order.user_ip}},
                                       order.key);
    const Pairs query{{"version", order.version},
                      {"pay_type", order.pay_type},
                      {"agent_id", order.agent_id},
                      {"agent_bill_id", order.agent_bill_id},
                      {"pay_amt", order.pay_amt},
                      {"return_url", order.return_url},
                      {"notify_url", order.notify_url},
                      {"user_ip", order.user_ip},
                      {"agent_bill_time", order.agent_bill_time},
                      {"goods_name", order.goods_name},
                      {"goods_num", order.goods_num},
                      {"remark", order.remark},
                      {"goods_note", order.goods_note},
                      {"sign", signature}};
    // Only the query holds encoded values, as an "&" inside a value would otherwise end it early.
    // The signature was made from the plain ones.
    std::string url = "https://" + Deployment::current().heepayHost + "/Phone/SDK/PayInit.aspx?";
    for (const auto& [name, value] : query)
        MCWebReq::pushValue(url, name, MCWebReq::urlEncode(value));
    MCWebReq::instance().sendRequestStr(url, std::bind_front(&PayMananger::CB_StartHuiPay, this));
}

void PayMananger::CB_StartHuiPay(const std::string& reply) {
    // A token already held means that the SDK was started for this order, and a repeated reply
    // must not start it again.
    if (!m_huiToken.empty()) return;
    m_huiToken = huiToken(reply);
    if (m_huiToken.empty()) return failOrder(reply);
    JniFun::startHuiPay(handOff(m_huiToken, m_huiOrder.agent_id, m_huiOrder.agent_bill_id, kHuiPayType));
}

void PayMananger::jni_HuiResoult(const std::string& code) {
    show(code);
    // The token is there only between CB_StartHuiPay and clearItem(), so a repeated result is not
    // reported twice. A pay_amt of "3.00" is reported as 300.
    if (code == kHuiPaid && !m_huiToken.empty())
        reportPaid(inSmallestUnit(m_huiOrder.pay_amt), m_huiToken, m_huiOrder.agent_id, m_huiOrder.agent_bill_id);
    clearItem();
}
