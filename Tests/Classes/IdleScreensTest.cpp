// The client against the stand-in, frame by frame as its own loop runs them: a screen on which nothing moves is not
// drawn again, while a touch, or a screen that moves, is drawn in the frames that show it.
#include "Engine/Scene/Director.h"
#include "Tests/Support/Client/ClientTest.h"

namespace {

class IdleScreens : public ClientTest {
protected:
    /// How many of so many frames are drawn and shown.
    std::uint64_t shownFrames(int frames) {
        engine::Director& director = engine::Director::instance();
        const std::uint64_t before = director.framesShown();
        for (int frame = 0; frame < frames; ++frame) {
            client.run("frames 1");
            director.drawFrameIfNeeded();
        }
        return director.framesShown() - before;
    }
};

TEST_F(IdleScreens, TheLoginScreenLeftAloneIsNotDrawnAgainUntilItIsTouched) {
    client.run("wait Button_WeiXinLogon");
    shownFrames(60);
    EXPECT_EQ(shownFrames(120), 0U);

    // The box of the agreement is ticked at first.
    client.run("tap Button_UserXieYiCheak");
    EXPECT_GE(shownFrames(30), 1U);
    EXPECT_EQ(shownFrames(60), 0U);
}

TEST_F(IdleScreens, TheSpeakerLineOfTheHomeScreenMovesInEveryFrame) {
    client.signIn();
    ASSERT_TRUE(client.comesToRead("SysSpeakerTxt", "欢迎光临！创建房间，邀请好友，随时开局。"));
    EXPECT_EQ(shownFrames(20), 20U);
}

TEST_F(IdleScreens, TheHomeScreenAtRestIsDrawnOnlyAsOftenAsItsMascotMovesAPixel) {
    client.signIn();
    ASSERT_TRUE(client.comesToRead("SysSpeakerTxt", "欢迎光临！创建房间，邀请好友，随时开局。"));
    shownFrames(60); // The speaker line slides in, and then rests for a while.
    // The mascot floats eight points up and down again in four seconds.
    const std::uint64_t shown = shownFrames(120);
    EXPECT_GE(shown, 6U);
    EXPECT_LE(shown, 12U);
}

} // namespace
