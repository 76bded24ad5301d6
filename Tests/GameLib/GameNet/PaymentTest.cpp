// Both kinds of order from start to report, against the stand-in, which checks the signatures.
#include "GameLib/Game/Script/NoticeMsg.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/GameNet/JniCallback.h"
#include "GameLib/GameNet/PayMananger.h"
#include "Tests/Support/FakeJava.h"
#include "Tests/Support/Net/StandInTest.h"
#include "Tests/Support/WidgetTest.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class Payment : public StandInTest {
protected:
    Payment() {
        loadPackagedScripts();
        add(NoticeMsg::Instance());
        logOn(payer);
    }

    // The body and the notify address hold <, > and &, which would break the XML of the order if
    // they were not escaped.
    WeiXinPayInfo weiXinOrder() const {
        return {.appid = "app",
                .attach = "",
                .body = "房卡 <10> & more",
                .mch_id = "merchant",
                .nonce_str = "1234",
                .notify_url = "https://host/paid?a=1&b=2",
                .out_trade_no = "trade",
                .spbill_create_ip = "10.0.0.1",
                .total_fee = "600",
                .trade_type = "APP",
                .key = servers.web().credentials().weChatPayKey};
    }

    HuiPayInfo huiOrder(const std::string& amount = "3.00") const {
        HuiPayInfo order;
        order.version = "1";
        order.agent_id = "agent";
        order.agent_bill_id = "bill";
        order.pay_amt = amount;
        // The address has a pay_amt of its own, so an amount taken from the wrong place would be
        // 0.01 instead of the order's.
        order.notify_url = "https://host/paid?a=1&pay_amt=0.01";
        order.goods_name = "房卡 10 张";
        order.key = servers.web().credentials().heepayKey;
        return order;
    }

    /// The fields of the text that reaches the Java side next.
    std::vector<std::string> handOff(const std::string& method) {
        if (!runUntil([&] { return !java.calls.empty(); })) throw std::runtime_error("no hand-off");
        EXPECT_THAT(java.calls, ElementsAre(testing::StartsWith(method)));
        // Takes the text between the first pair of quotes and splits it at the bars. The exchange
        // empties the list of calls, so the next handOff() waits for a new call instead of finding
        // this one.
        return utility::split(utility::split(std::exchange(java.calls, {}).front(), "\"").at(1), "|");
    }
    bool awaitReports(std::size_t count) {
        return runUntil([&] { return state.shopOrders.size() >= count; });
    }
    bool awaitClosed() {
        return runUntil([&] { return !pay.isInShopping(); });
    }
    std::string banner() const { return WidgetFun::getText(scene, "TopMsg"); }

    FakeJava java;
    const standin::Account& payer = addAccount("买家");
    PayMananger& pay = *PayMananger::Instance();
};

// Items 6 and 7 are started while item 5 is still open, and must be dropped: one web request goes
// out, and one report comes back. The third field of the hand-off returns in that report.
TEST_F(Payment, AWeChatOrderIsHandedOnAndReportedWhenPaid) {
    pay.startWeiXinPay(weiXinOrder(), 5);
    pay.startWeiXinPay(weiXinOrder(), 6);
    pay.startHuiPay(huiOrder(), 7);
    const auto fields = handOff("startWeiXinPay");
    ASSERT_EQ(fields.size(), 7);
    EXPECT_TRUE(pay.isInShopping());

    JniCallback::WxPayResp("0");
    ASSERT_TRUE(awaitReports(1));
    EXPECT_THAT(state.shopOrders, ElementsAre(FieldsAre(payer.userId, 5, 600, "app", "merchant", fields[2], "")));
    EXPECT_FALSE(pay.isInShopping());
    EXPECT_EQ(log.count("web url:"), 1);
    EXPECT_FALSE(log.contains(weiXinOrder().key));
}

TEST_F(Payment, TheWeChatHandOffIsSigned) {
    WeiXinPayInfo order = weiXinOrder();
    order.key = "k";
    pay.startWeiXinPay(order, 5);
    pay.CB_StartWeiXinPay("<xml><return_msg>OK</return_msg><prepay_id>pre</prepay_id></xml>");
    // As md5sum gives it.
    EXPECT_THAT(handOff("startWeiXinPay"), ElementsAre("app", "merchant", "pre", "1234", "1234", "Sign=WXPay",
                                                       "9b0a85adb46cc5093df6cc68ecaf8145"));
}

TEST_F(Payment, AWeChatOrderThatFailsIsShownAndClosed) {
    // Waits for the order to close before it reads the banner. The next order depends on that too,
    // since one started during an open order is ignored.
    const auto outcome = [&](const WeiXinPayInfo& order) {
        pay.startWeiXinPay(order, 5);
        EXPECT_TRUE(awaitClosed());
        return banner();
    };
    WeiXinPayInfo forged = weiXinOrder();
    forged.key = "guessed";
    EXPECT_EQ(outcome(forged), "WeiXinOder Error = 签名错误");

    WeiXinPayInfo free = weiXinOrder();
    free.total_fee = "0";
    EXPECT_EQ(outcome(free), "WeiXinOder Error = 订单金额无效");

    // Nothing is expected to listen on port 1, so the request fails without a reply and no reason
    // follows the prefix.
    Deployment::current().weChat.payHost = "127.0.0.1:1";
    EXPECT_EQ(outcome(weiXinOrder()), "WeiXinOder Error = ");
    EXPECT_THAT(java.calls, IsEmpty());
}

// Each amount becomes a whole number of hundredths, so "0.09" is reported as 9. The last one,
// 123456789, has more digits than a float can hold exactly. The loop also shows that a reported
// order leaves room for the next.
TEST_F(Payment, HeepayOrdersFollowEachOtherAndAreReportedInTheSmallestUnit) {
    std::size_t count = 0;
    for (const auto& [amount, smallest] : {std::pair{"3.00", 300}, {"0.09", 9}, {"1234567.89", 123456789}}) {
        pay.startHuiPay(huiOrder(amount), 8);
        const auto fields = handOff("startHuiPay");
        ASSERT_THAT(fields, ElementsAre(testing::SizeIs(32), "agent", "bill", "30"));
        JniCallback::HuiPayResp("01");
        ASSERT_TRUE(awaitReports(++count));
        EXPECT_THAT(state.shopOrders.back(), FieldsAre(payer.userId, 8, smallest, fields[0], "agent", "bill", ""));
    }
    EXPECT_FALSE(log.contains(huiOrder().key));
}

// Results that come after an order was refused or cancelled must not revive it. Items 1 to 3 each
// end without payment, and only item 4 is paid.
TEST_F(Payment, NothingIsReportedForAnOrderThatWasRefusedOrCancelled) {
    HuiPayInfo forged = huiOrder();
    forged.key = "guessed";
    pay.startHuiPay(forged, 1);
    ASSERT_TRUE(awaitClosed());
    EXPECT_EQ(banner(), "<error>签名错误</error>");
    // The order is closed by now, so this success has nothing to refer to.
    pay.jni_HuiResoult("01");

    pay.startHuiPay(huiOrder(), 2);
    handOff("startHuiPay");
    pay.jni_HuiResoult("-1");
    pay.jni_HuiResoult("01");

    pay.startWeiXinPay(weiXinOrder(), 3);
    handOff("startWeiXinPay");
    pay.jni_WeiXinResoult("-2");
    EXPECT_EQ(banner(), "-2");

    // Reports travel in order, so any of the above would arrive before this one.
    pay.startWeiXinPay(weiXinOrder(), 4);
    handOff("startWeiXinPay");
    pay.jni_WeiXinResoult("0");
    ASSERT_TRUE(awaitReports(1));
    // Had items 1, 2 or 3 been reported, one of them would be at the front.
    EXPECT_EQ(state.shopOrders.front().dwItemID, 4);
}

using JavaAnswer = Payment;

TEST_F(JavaAnswer, ALocationFromTheJavaSideReachesThePlaza) {
    JniCallback::GPSGetPos("112.9,28.2");
    EXPECT_TRUE(runUntil([&] { return payer.location == "112.9,28.2"; }));
}

} // namespace
