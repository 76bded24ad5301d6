/*
 * Checks which clips SoundFun asks for and what it does to the engine's volumes and pauses.
 * AudioCapture records the effects and preloads, while music, volumes and pause state are read
 * from engine::Audio. Timed pauses end only as runSeconds moves the scene's clock.
 */
#include "GameLib/Game/Script/SoundFun.h"

#include "Engine/Storage/Settings.h"
#include "Tests/Support/AudioCapture.h"
#include "Tests/Support/SceneTest.h"
#include "Tests/Support/TempDirectory.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SoundFunTest : public SceneTest {
protected:
    SoundFunTest() {
        files.write("music.mp3", "");
        sound.SetSoundBackground(0.5F);
        sound.SetSoundEffect(0.05F);
    }

    // Pauses music and effects, then schedules both to resume after the given seconds.
    void makeRoomForClip(float seconds) {
        sound.PaseBackMusic();
        sound.ResumeBackMusic(seconds);
        sound.PaseEffectMusic();
        sound.ResumeEffectMusic(seconds);
    }

    TestFiles files;
    AudioCapture heard;
    SoundFun& sound = *SoundFun::Instance();
    engine::Audio& audio = engine::Audio::instance();
};

} // namespace

TEST_F(SoundFunTest, PicksTheVoiceByGenderAndClicksOnlyWhenAsked) {
    sound.playCardByGender(0, "hu.mp3");
    sound.playCardByGender(2, "hu.mp3");
    // Preloading takes no gender, so it fetches both voices. Playing picks M_ for 0 and F_ for 2.
    sound.PreloadEffectByGender("peng.mp3");
    sound.playButtonEffect();
    sound.setPlayButton(true);
    sound.playButtonEffect();
    EXPECT_THAT(heard.effects(), ElementsAre("M_hu.mp3", "F_hu.mp3", "Audio_Button_Click.mp3"));
    EXPECT_THAT(heard.preloads(), ElementsAre("M_peng.mp3", "F_peng.mp3"));
}

TEST_F(SoundFunTest, MutingSilencesEverythingButKeepsTheVolumes) {
    sound.setMute(true);
    // A volume set while muted is only remembered. The engine stays at 0 until the mute is lifted,
    // which then applies 0.25 and not the fixture's 0.5.
    sound.SetSoundBackground(0.25F);
    sound.playEffect("hu.mp3");
    sound.playBackMusic("music.mp3");
    // Resuming must not bring the volume back while muted.
    sound.ResumeBackMusic(0);
    EXPECT_THAT(heard.effects(), IsEmpty());
    EXPECT_EQ(audio.music(), "music.mp3");
    EXPECT_EQ(audio.musicVolume() + audio.effectsVolume(), 0);
    EXPECT_TRUE(engine::Settings::instance().flag("Mute"));

    sound.setMute(false);
    EXPECT_EQ(audio.musicVolume(), 0.25F);
    EXPECT_EQ(audio.effectsVolume(), 0.05F);
}

TEST_F(SoundFunTest, ASecondClipProlongsThePause) {
    sound.playBackMusic("music.mp3");
    makeRoomForClip(2);
    // The pause has lifted the effects volume from the fixture's 0.05 to 0.5.
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.5F);
    runSeconds(1);
    makeRoomForClip(2);

    // The second clip began at 1 s and lasts until 3 s. At 2.9 s all is still paused, though the
    // first clip's end at 2 s has passed; at 3.1 s both play again.
    runSeconds(1.9F);
    EXPECT_TRUE(audio.isMusicPaused() && audio.areEffectsPaused());
    runSeconds(0.2F);
    EXPECT_FALSE(audio.isMusicPaused() || audio.areEffectsPaused());

    // So short a pause ends at once, without waiting for a frame.
    makeRoomForClip(0.01F);
    EXPECT_FALSE(audio.isMusicPaused() || audio.areEffectsPaused());
}
