// The sign-in chain against the stand-in's OAuth service.
#include "Engine/Storage/SecretStore.h"
#include "GameLib/GameNet/JniCallback.h"
#include "GameLib/GameNet/JniFun.h"
#include "GameLib/GameNet/MCWebReq.h"
#include "GameLib/GameNet/MissionWeiXin.h"
#include "StandIn/Web/HttpsServer.h"
#include "StandIn/Web/WebServices.h"
#include "Tests/Support/FakeJava.h"
#include "Tests/Support/Net/NetTest.h"

#include <gmock/gmock.h>
#include <rapidjson/document.h>

#include <filesystem>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kAuthorise = R"(LoginWX "" "")";

class WeChat : public testing::Test, public IWeiXinMissionSink {
protected:
    WeChat() {
        services.describe(Deployment::current());
        mission.setMissionSink(this);
    }

    void onWxLoginSuccess(const WxUserInfo& profile) override { profiles.push_back(profile); }
    void onWxLoginFail(const std::string& reason) override { failures.push_back(reason); }

    // Plays the Java side's answer: four parts joined by colons. The mission counts the parts, so
    // a code must not contain a colon.
    void authorise(const std::string& code) const {
        const auto& known = services.credentials();
        JniCallback::WxLoginGetAccessToken(known.appId + ":" + known.appSecret + ":" + code + ":authorization_code");
    }
    bool awaitProfiles(std::size_t count) {
        return runUntil([&] { return profiles.size() == count; });
    }
    void receiveProfile(const std::string& json) {
        rapidjson::Document reply;
        ASSERT_TRUE(MCWebReq::parseDataByJson(json, reply));
        mission.Rsp_UserInfo(reply);
    }

    LogCapture log;
    TestFiles files;
    FakeJava java;
    standin::WebServices services;
    engine::SecretStore& secrets = engine::SecretStore::instance();
    MissionWeiXin& mission = *MissionWeiXin::Instance();
    std::vector<WxUserInfo> profiles;
    std::vector<std::string> failures;
};

TEST_F(WeChat, AFreshSignInAsksThePlayerAndTheNextUsesTheStoredToken) {
    mission.logonWeiXin();
    EXPECT_THAT(java.calls, ElementsAre(kAuthorise));
    authorise("user-阿 & 明=+#");
    ASSERT_TRUE(awaitProfiles(1));
    EXPECT_EQ(profiles[0].nickname, "阿 & 明=+#");
    EXPECT_EQ(profiles[0].city, "长沙");
    EXPECT_THAT(profiles[0].headimgurl, testing::EndsWith("/0"));
    EXPECT_EQ(secrets.text("unionid"), profiles[0].unionid);

    mission.logonWeiXin();
    ASSERT_TRUE(awaitProfiles(2));
    EXPECT_EQ(profiles[1].openid, profiles[0].openid);
    // Still the one call from the first sign-in: the second went through on the stored token
    // alone.
    EXPECT_EQ(java.calls.size(), 1);

    // No keyring answers here, and still no secret reaches a file or the log.
    EXPECT_TRUE(std::filesystem::is_empty(files.path()));
    // The last entry looks for the start of the authorisation code, which must stay out of the log
    // as the tokens do.
    for (const std::string& secret : {secrets.text("access_token"), secrets.text("refresh_token"),
                                      services.credentials().appSecret, std::string("user-")})
        EXPECT_FALSE(log.contains(secret)) << secret;
    EXPECT_THAT(log.errors(), IsEmpty());
}

// The stored token is tried first, without a call to the Java side. Its refusal clears it and
// leads to one question to the player. A refused code, by contrast, ends in a failure and no
// second question.
TEST_F(WeChat, ARefusedTokenAsksThePlayerOnceAndARefusedCodeEndsTheSignIn) {
    secrets.setText("access_token", "expired");
    secrets.setText("openid", "someone");
    mission.logonWeiXin();
    EXPECT_THAT(java.calls, IsEmpty());
    ASSERT_TRUE(runUntil([&] { return java.calls.size() == 1; }));
    EXPECT_EQ(secrets.text("access_token"), "");

    authorise("forged");
    ASSERT_TRUE(runUntil([&] { return failures.size() == 1; }));
    EXPECT_THAT(java.calls, ElementsAre(kAuthorise));
    EXPECT_EQ(secrets.text("access_token"), "");
    EXPECT_THAT(profiles, IsEmpty());

    // No token is stored now, so this sign-in asks the player at once, without a request in
    // between.
    mission.logonWeiXin();
    EXPECT_EQ(java.calls.size(), 2);
    authorise("user-ann");
    EXPECT_TRUE(awaitProfiles(1));
}

TEST_F(WeChat, AProfileRefusedForAFreshTokenEndsTheSignInWithoutAskingAgain) {
    // Grants a token for any code but refuses each profile. If a refused profile always led back
    // to the player, this server would keep the sign-in going round for ever.
    const standin::HttpsServer refusing([](const standin::WebRequest& request) -> standin::WebReply {
        if (request.path == "/sns/userinfo") return {R"({"errcode":40001})", "application/json"};
        return {R"({"access_token":"t","openid":"o"})", "application/json"};
    });
    Deployment::current().weChat.oauthHost = refusing.host();
    // This server has a certificate of its own, so the one named by the fixture's services has to
    // be replaced along with the host.
    Deployment::current().caFile = refusing.certificateFile();
    mission.logonWeiXin();
    authorise("user-ann");
    ASSERT_TRUE(runUntil([&] { return failures.size() == 1; }));
    EXPECT_THAT(java.calls, ElementsAre(kAuthorise));
    EXPECT_THAT(profiles, IsEmpty());
}

// A request that gets no answer is not a refusal: even with a stored token the sign-in fails at
// once, and the player is not asked. The start of the reason tells which step failed.
TEST_F(WeChat, AFailedRequestEndsTheSignIn) {
    Deployment::current().weChat.oauthHost = "127.0.0.1:1";
    authorise("user-ann");
    ASSERT_TRUE(runUntil([&] { return failures.size() == 1; }));
    EXPECT_THAT(failures[0], testing::StartsWith("the code's exchange: "));

    secrets.setText("access_token", "stored");
    secrets.setText("openid", "someone");
    mission.logonWeiXin();
    ASSERT_TRUE(runUntil([&] { return failures.size() == 2; }));
    EXPECT_THAT(failures[1], testing::StartsWith("the profile: "));
    EXPECT_THAT(java.calls, IsEmpty());
}

TEST_F(WeChat, TokensCanBeRefreshedAndForgotten) {
    authorise("user-ann");
    ASSERT_TRUE(awaitProfiles(1));
    const std::string first = secrets.text("access_token");
    // A refresh goes on to fetch the profile again, so it ends in a second success as well as a
    // new token.
    mission.Req_RefreshToken();
    ASSERT_TRUE(awaitProfiles(2));
    EXPECT_NE(secrets.text("access_token"), first);

    mission.restWeiXin();
    mission.logonWeiXin();
    // The one call comes from the last logonWeiXin(), since authorise() answers without a
    // question. It shows that restWeiXin() dropped the stored token.
    EXPECT_THAT(java.calls, ElementsAre(kAuthorise));
}

// Three parts and five are both refused before a request is made, and the sink hears of each, so
// the sign-in does not hang.
TEST_F(WeChat, AMalformedAuthorisationSendsNothingAndEndsTheSignIn) {
    mission.Req_Access_token("a:b:c");
    mission.Req_Access_token("a:b:c:d:e");
    EXPECT_THAT(log.errors(), ElementsAre("if (kVector.size() != 4)", "if (kVector.size() != 4)"));
    EXPECT_FALSE(log.contains("web url"));
    EXPECT_EQ(failures.size(), 2);
}

// Only the number 2 becomes 0; all else becomes 1. The quoted "2" is a string, which reads as an
// absent number and so counts as not 2.
TEST_F(WeChat, OnlyWeChatsTwoIsAWoman) {
    for (const char* sex : {"2", "1", "0", "\"2\""})
        receiveProfile(std::string(R"({"openid":"o","errcode":0,"sex":)") + sex + "}");
    const auto hasSex = [](int sex) { return testing::Field(&WxUserInfo::sex, sex); };
    EXPECT_THAT(profiles, ElementsAre(hasSex(0), hasSex(1), hasSex(1), hasSex(1)));
}

// An array, an empty object and a numeric openid all read as no openid, and each must end in a
// failure instead of silence.
TEST_F(WeChat, AProfileWithoutAnOpenIdIsNoSignIn) {
    for (const char* json : {"[]", "{}", R"({"openid":7})"})
        receiveProfile(json);
    EXPECT_THAT(profiles, IsEmpty());
    EXPECT_EQ(failures.size(), 3);
}

// There is no FakeJava here, so each call takes the fallback path: an empty text for the
// recording, "Error" for the location.
TEST(JniFun, WithoutAJavaSideACallIsLoggedAndFallsBack) {
    const LogCapture log;
    EXPECT_EQ(JniFun::stopSoundRecord(), "");
    EXPECT_EQ(JniFun::getGPSLocation(), "Error");
    JniFun::showWebView("https://host/");
    EXPECT_THAT(log.lines(), ElementsAre("JniFun call stopSoundRecord error!", "JniFun call getGPSLocation error!",
                                         "JniFun call showWebView error!"));
}

TEST(AccountService, AcceptsANumberAsAChannelFromAClientWithTheKey) {
    const standin::WebServices services;
    services.describe(Deployment::current());
    const auto& service = Deployment::current().accountService;
    // Waits for the reply before it returns, because the callback writes to a local variable
    // through a reference.
    const auto ask = [&](const std::string& key, const std::string& channel) {
        std::optional<std::string> reply;
        MCWebReq::instance().sendRequestStr(service.url + "appid=" + service.appId + "&appkey=" + key +
                                                "&channel=" + channel + "&u_weixin=100001",
                                            [&](const std::string& text) { reply = text; });
        EXPECT_TRUE(runUntil([&] { return reply.has_value(); }));
        return reply;
    };
    EXPECT_EQ(ask(service.appKey, "8801"), "0");
    // An invalid channel and a wrong key get the same answer, 16, so the code alone does not tell
    // which was at fault.
    EXPECT_EQ(ask(service.appKey, "nonsense"), "16");
    EXPECT_EQ(ask("guessed", "8801"), "16");
}

} // namespace
