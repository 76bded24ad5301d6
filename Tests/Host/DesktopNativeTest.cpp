/*
 * Runs the desktop's answers to the game's JniFun calls. While the fixture's DesktopNative exists
 * it receives these calls: web pages end up in `opened`, shares in the profile's files and
 * payments in the log. A sign-in goes through MissionWeiXin and comes back to the fixture, which
 * is the mission's sink. The recording tests choose SDL's audio driver through the environment, so
 * they set it before they start to record.
 */
#include "Host/DesktopNative.h"

#include "Engine/Storage/Files.h"
#include "GameLib/GameNet/JniFun.h"
#include "GameLib/GameNet/MissionWeiXin.h"
#include "GameLib/GameNet/VoiceCodec.h"
#include "StandIn/Web/WebServices.h"
#include "Tests/Support/Net/NetTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

namespace {

using testing::ElementsAre;

class DesktopNative : public testing::Test, public IWeiXinMissionSink {
protected:
    DesktopNative() {
        services.describe(Deployment::current());
        MissionWeiXin::Instance()->setMissionSink(this);
    }

    void onWxLoginSuccess(const WxUserInfo& profile) override { outcome = profile.nickname; }
    void onWxLoginFail(const std::string& reason) override { outcome = reason; }

    // Waits until one of the two callbacks has filled `outcome`. Clear it before a second call, or
    // the wait ends at once with the old answer.
    std::string signIn() {
        MissionWeiXin::Instance()->logonWeiXin();
        EXPECT_TRUE(runUntil([&] { return !outcome.empty(); }));
        return outcome;
    }
    std::optional<std::string> read(const std::string& name) const {
        return engine::Files::instance().read(files.path(name));
    }

    LogCapture log;
    TestFiles files;
    standin::WebServices services;
    std::vector<std::string> opened;
    // The name has a colon, a space, a percent sign and characters outside ASCII, so it would come
    // back changed if it went into a web address unescaped.
    host::DesktopNative native{"雀:友 100%", [this](const std::string& url) { opened.push_back(url); }};
    std::string outcome;
};

TEST_F(DesktopNative, SignsInAsTheUserWhateverTheName) {
    EXPECT_EQ(signIn(), "雀:友 100%");
}

TEST_F(DesktopNative, GivesUpWhenEveryCodeIsRefused) {
    Deployment::current().weChat.secret = "wrong";
    // The client ends a sign-in whose code is refused; a player who keeps pressing is stopped here.
    for (int press = 0; press < 5; ++press) {
        outcome.clear();
        EXPECT_THAT(signIn(), testing::HasSubstr("refused the code"));
    }
    // After five refusals the sixth press is cancelled instead.
    outcome.clear();
    EXPECT_EQ(signIn(), "cancelled");
}

TEST_F(DesktopNative, OpensWebAddressesAndNothingElse) {
    // The scheme counts in either letter case, and the address is passed on as written. A blank or
    // a line break refuses it even behind a good scheme.
    for (const char* url : {"https://host/a?key=hush", "HTTP://host/", "file:///etc/passwd", "/bin/sh", "--help", "",
                            "httpx://host/", " https://host/", "https://host/ --flag", "https://host/\nls"})
        JniFun::showWebView(url);
    EXPECT_THAT(opened, ElementsAre("https://host/a?key=hush", "HTTP://host/"));
    EXPECT_FALSE(log.contains("hush"));
}

TEST_F(DesktopNative, SavesEveryShareInTheProfile) {
    JniFun::shareUrlWX("https://host/", "房号 123456", "快来", 0);
    JniFun::shareTextWX("hello", 0);
    // Pictures are numbered apart from texts, so this one is share-1.png although two texts came
    // before it.
    JniFun::shareImageWX(files.write("shot.png", "pixels"), 0);
    EXPECT_EQ(read("share-1.txt"), "房号 123456\n快来\nhttps://host/\n");
    EXPECT_EQ(read("share-2.txt"), "hello\n");
    EXPECT_EQ(read("share-1.png"), "pixels");
}

TEST_F(DesktopNative, AShareTakesTheNextNameThatNothingHas) {
    std::filesystem::create_directories(files.path("share-1.txt"));
    // exists() follows a link and says false for this one, although the name is taken. Writing
    // through it would create the target.
    std::filesystem::create_symlink(files.path("nowhere"), files.path("share-2.txt"));
    JniFun::shareTextWX("hello", 0);
    JniFun::shareTextWX("again", 0);
    EXPECT_EQ(read("share-3.txt"), "hello\n");
    EXPECT_EQ(read("share-4.txt"), "again\n");
    EXPECT_TRUE(std::filesystem::is_directory(files.path("share-1.txt")));
    EXPECT_FALSE(std::filesystem::exists(files.path("nowhere")));
}

TEST_F(DesktopNative, CancelsPayments) {
    JniFun::startWeiXinPay("order");
    JniFun::startHuiPay("order");
    EXPECT_EQ(log.count("JinCallBack :cancelled"), 2);
}

TEST_F(DesktopNative, RecordsWhatTheMicrophoneHears) {
    // SDL's disk driver plays a file of raw samples into the microphone, and silence after it.
    std::string squareWave;
    // Read as 16-bit samples, in either byte order, 0x30 and 0xD0 give 12336 and -12080. The 400
    // periods of 40 bytes make 8000 samples.
    for (int period = 0; period < 400; ++period)
        squareWave.append(20, '\x30').append(20, '\xD0');
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILEIN", files.write("microphone.raw", squareWave).c_str(), 1);

    // How much a recording holds depends on the machine's load, so each try lasts longer than the one before.
    std::string path;
    // An empty path means that the try gave no recording. The tries last from 200 to 12800
    // milliseconds, seven at most.
    for (int milliseconds = 200; path.empty() && milliseconds < 20'000; milliseconds *= 2) {
        JniFun::startSoundRecord();
        usleep(milliseconds * 1000);
        path = JniFun::stopSoundRecord();
    }
    const auto samples = voice::decodeAmr(engine::Files::instance().read(path).value());
    // The codec is lossy, so the peak need only reach about a third of the wave's 12336.
    EXPECT_GT(std::ranges::max(samples.value()), 4000);
}

TEST_F(DesktopNative, RecordsNothingWithoutAMicrophone) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_EQ(JniFun::stopSoundRecord(), "");
    JniFun::startSoundRecord();
    EXPECT_EQ(JniFun::stopSoundRecord(), "");

    // The dummy driver records silence as long as it is asked to.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    JniFun::startSoundRecord();
    usleep(400'000);
    EXPECT_EQ(JniFun::stopSoundRecord(), "");
}

} // namespace
