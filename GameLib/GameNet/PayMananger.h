// In-app payment through WeChat Pay or Heepay: has the service prepare an order, hands it to the Java side's payment
// SDK, and reports it to the plaza server once it is paid. One order is open at a time.
#pragma once

#include "Engine/Base/RefCounted.h"
#include "GameLib/Game/Yub/YubSingleton.h"
#include "GameLib/Platform/PFKernel/CGPShopInfoMission.h"

#include <string>

/// The members are named as WeChat Pay names them.
struct WeiXinPayInfo {
    std::string appid;
    std::string attach;
    std::string body;
    std::string mch_id;
    std::string nonce_str;
    std::string notify_url;
    std::string out_trade_no;
    std::string spbill_create_ip;
    std::string total_fee; ///< In the currency's smallest unit.
    std::string trade_type;
    std::string key; ///< Goes into signatures, and nowhere else.
};

/// The members are named as Heepay names them.
struct HuiPayInfo {
    std::string version;
    std::string pay_type;
    std::string agent_id;
    std::string agent_bill_id;
    std::string pay_amt; ///< With two decimals: "3.00".
    std::string return_url;
    std::string notify_url;
    std::string user_ip;
    std::string agent_bill_time;
    std::string goods_name;
    std::string goods_num;
    std::string remark;
    std::string goods_note;
    std::string key; ///< Goes into the signature, and nowhere else.
};

class PayMananger : public engine::RefCounted, public CGShopInfoMissionSink, public YubSingleton<PayMananger> {
public:
    PayMananger();

    bool isInShopping() const { return m_itemId != kNoItem; }
    /// Closes the open order.
    void clearItem();

    // These do nothing while an order is open.
    void startWeiXinPay(const WeiXinPayInfo& order, int itemId);
    void startHuiPay(const HuiPayInfo& order, int itemId);

    // The services' replies.
    void CB_StartWeiXinPay(const std::string& reply);
    void CB_StartHuiPay(const std::string& reply);

    // The payment SDKs' results.
    void jni_WeiXinResoult(const std::string& code);
    void jni_HuiResoult(const std::string& code);

private:
    static constexpr int kNoItem = -1;

    void failOrder(const std::string& message);
    void reportPaid(int amount, const std::string& first, const std::string& second, const std::string& third);

    std::string m_prepayId;
    WeiXinPayInfo m_weiXinOrder;
    std::string m_huiToken;
    HuiPayInfo m_huiOrder;
    int m_itemId = kNoItem;
    CGPShopInfoMission m_shopMission;
};
