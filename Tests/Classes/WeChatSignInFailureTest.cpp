// WeChat sign-ins that fail before the plaza is reached: the web service is away, refuses or answers nonsense, or the
// client cannot trust it or cannot ask it. Each ends with a packaged text in the banner on the login screen, and once
// the fault is gone the next press signs in.
#include "GameLib/Game/Script/utility.h"
#include "StandIn/Web/HttpsServer.h"
#include "Tests/Support/Client/ClientTest.h"

#include <gmock/gmock.h>

#include <atomic>

namespace {

enum class WebFault {
    Unreachable,
    RefusedExchange,
    MalformedJson,
    RedirectLoop,
    UnreadableCaFile,
    GarbageCaFile,
    ColonInAppId,
    ColonInSecret,
    ProfileAlwaysRefused,
};

constexpr const char* kExchangePath = "/sns/oauth2/access_token";
/// Nothing listens there.
constexpr const char* kClosedHost = "127.0.0.1:1";
/// What WeChat's authorisation would have to reopen for, were the refusal of a profile answered with another.
constexpr float kSecondsOfRetries = 12;
const char* const kMalformed = R"({"access_token": "t", "openid": )";
const char* const kGrant = R"({"access_token":"t","refresh_token":"r","openid":"o","expires_in":7200})";
const char* const kRefusal = R"({"errcode":40001,"errmsg":"invalid credential"})";
/// Logged where the config of a desktop would have been refused at start.
const char* const kUnsplittable = "if (kVector.size() != 4)";

class WeChatSignInFailures : public ClientTest, public testing::WithParamInterface<WebFault> {
protected:
    WeChatSignInFailures() {
        Deployment& deployment = Deployment::current();
        switch (GetParam()) {
        case WebFault::Unreachable: deployment.weChat.oauthHost = kClosedHost; break;
        case WebFault::RefusedExchange: deployment.weChat.secret = "not-the-secret"; break;
        case WebFault::MalformedJson:
        case WebFault::RedirectLoop:
        case WebFault::ProfileAlwaysRefused:
            deployment.weChat.oauthHost = oddService.host();
            deployment.caFile = oddService.certificateFile();
            break;
        case WebFault::UnreadableCaFile: deployment.caFile = files.path("none.pem"); break;
        case WebFault::GarbageCaFile:
            deployment.caFile = files.write("garbage.pem", "-----BEGIN CERTIFICATE-----\n");
            break;
        case WebFault::ColonInAppId: deployment.weChat.appId += ":x"; break;
        case WebFault::ColonInSecret: deployment.weChat.secret = "se:cret"; break;
        }
    }
    ~WeChatSignInFailures() override {
        const bool unsplittable = GetParam() == WebFault::ColonInAppId || GetParam() == WebFault::ColonInSecret;
        if (unsplittable)
            EXPECT_THAT(log.errors(), testing::Each(testing::HasSubstr(kUnsplittable)));
        else
            EXPECT_THAT(log.errors(), testing::IsEmpty());
        log.clear();
    }

    /// A web service that answers as the test's fault has it.
    standin::WebReply answer(const standin::WebRequest& request) {
        if (request.path == kExchangePath) ++exchanges;
        switch (GetParam()) {
        case WebFault::MalformedJson: return {kMalformed, "application/json"};
        case WebFault::RedirectLoop:
            return {.body = {}, .status = 302, .headers = {{"Location", oddService.origin() + request.path}}};
        default: return {request.path == kExchangePath ? kGrant : kRefusal, "application/json"};
        }
    }

    std::atomic<int> exchanges = 0;
    standin::HttpsServer oddService{std::bind_front(&WeChatSignInFailures::answer, this)};
};

TEST_P(WeChatSignInFailures, SayWhyOnTheLoginScreenAndLetThePlayerTryAgain) {
    client.run("wait Button_WeiXinLogon");
    client.run("tap Button_WeiXinLogon");
    EXPECT_TRUE(client.comesToRead("TopMsg", utility::getScriptString("WeiXinLoginFail")));
    EXPECT_TRUE(client.shows("Button_WeiXinLogon"));
    EXPECT_FALSE(client.shows("HomeID"));
    if (GetParam() == WebFault::ColonInAppId || GetParam() == WebFault::ColonInSecret) {
        // Nothing of a secret that was split in the wrong place goes out.
        EXPECT_FALSE(log.contains("web url:"));
    }
    if (GetParam() == WebFault::ProfileAlwaysRefused) {
        client.runUntil([] { return false; }, kSecondsOfRetries);
        EXPECT_EQ(exchanges, 1) << "the player was asked to authorise again and again";
    }

    Deployment::current() = servers.deployment();
    client.signIn();
    EXPECT_TRUE(client.shows("HomeID"));
}

std::string nameOf(const testing::TestParamInfo<WebFault>& fault) {
    constexpr const char* kNames[] = {"Unreachable",  "RefusedExchange",  "MalformedJson",
                                      "RedirectLoop", "UnreadableCaFile", "GarbageCaFile",
                                      "ColonInAppId", "ColonInSecret",    "ProfileAlwaysRefused"};
    return kNames[static_cast<int>(fault.param)];
}

INSTANTIATE_TEST_SUITE_P(Faults, WeChatSignInFailures,
                         testing::Values(WebFault::Unreachable, WebFault::RefusedExchange, WebFault::MalformedJson,
                                         WebFault::RedirectLoop, WebFault::UnreadableCaFile, WebFault::GarbageCaFile,
                                         WebFault::ColonInAppId, WebFault::ColonInSecret,
                                         WebFault::ProfileAlwaysRefused),
                         nameOf);

} // namespace
