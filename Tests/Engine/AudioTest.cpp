/*
 * Plays generated sounds through SDL's disk driver, which writes the mixed output to a file, and
 * searches that file for a sample of the expected level. As a generated sound holds one constant
 * level, the mix is plain arithmetic, and a level tells which sounds were playing and how loudly.
 * The Audio object is shared by the whole process, so the fixture closes its device after each
 * test. Failures are checked through the captured log.
 */
#include "Engine/Audio/Audio.h"

#include "Engine/Storage/Files.h"
#include "Tests/Support/AudioCapture.h"
#include "Tests/Support/ChildProcess.h"
#include "Tests/Support/LogCapture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr std::uint32_t kSampleRate = 44100;

/// Mono, with every sample at the level.
std::string wave(std::int16_t level, std::uint32_t samples = kSampleRate / 10) {
    std::string bytes;
    // Appends the tag and then the raw bytes of the values. Their types therefore fix the widths
    // in the header, and the byte order is the machine's, which has to be little-endian for RIFF.
    const auto put = [&bytes](const char* tag, auto... values) {
        bytes += tag;
        (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    };
    constexpr std::uint16_t kOne = 1;
    // The size leaves out the first 8 bytes of the file. The default 4410 samples take 8820 bytes,
    // which gives 8856 here.
    put("RIFF", 36 + 2 * samples);
    put("WAVEfmt ", 16, kOne, kOne, kSampleRate, 2 * kSampleRate, std::uint16_t{2}, std::uint16_t{16});
    put("data", 2 * samples);
    for (std::uint32_t i = 0; i < samples; ++i)
        put("", level);
    return bytes;
}

/// The device writes what it would play to a file.
class AudioTest : public testing::Test {
protected:
    AudioTest() { Files::instance().addSearchFolder(packaged.path()); }
    // Closing comes first because the device writes into the temporary folder, which is removed
    // with the members.
    ~AudioTest() override { audio.closeDevice(); }

    bool openDevice(const char* driver = "disk") {
        ::setenv("SDL_AUDIODRIVER", driver, 1);
        ::setenv("SDL_DISKAUDIOFILE", packaged.path("output").c_str(), 1);
        return audio.openDevice();
    }

    bool comesToPlay(int level) const {
        return eventually([&] {
            const std::string output = Files::instance().read("output").value_or("");
            // One matching sample anywhere is enough, even one from earlier in the test, so each
            // level waited for has to be new. The difference of 2 allows for rounding in the
            // mixer.
            for (std::size_t i = 0; i + 1 < output.size(); i += 2) {
                std::int16_t sample = 0;
                std::memcpy(&sample, &output[i], sizeof sample);
                if (std::abs(sample - level) <= 2) return true;
            }
            return false;
        });
    }

    LogCapture log;
    TempDirectory packaged;
    TestFiles writable;
    Audio& audio = Audio::instance();
};

TEST_F(AudioTest, MusicAndEffectsMixAtTheirOwnVolumesAndPauseApart) {
    packaged.write("music.wav", wave(8000));
    packaged.write("effect.wav", wave(1000));
    audio.setMusicVolume(0.5F);
    audio.playMusic("music.wav");
    ASSERT_TRUE(openDevice());
    audio.setEffectsVolume(0.25F);

    audio.playEffect("effect.wav");
    // 8000 * 0.5 for the music and 1000 * 0.25 for the effect.
    EXPECT_TRUE(comesToPlay(4000 + 250));

    // As for a voice clip: all else is held while one new effect plays, and its file goes as it starts.
    audio.pauseMusic();
    audio.playEffect("effect.wav");
    audio.pauseEffects();
    audio.playEffect(writable.write("clip.wav", wave(-400)));
    ASSERT_TRUE(std::filesystem::remove(writable.path("clip.wav")));
    // -400 * 0.25 = -100. With the held effect still sounding it would be 150.
    EXPECT_TRUE(comesToPlay(-100));

    // Out of range, and expected to act as full volume: the music then plays at its own 8000.
    audio.setMusicVolume(7);
    audio.resumeMusic();
    EXPECT_TRUE(comesToPlay(8000));
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(AudioTest, APackagedEffectIsDecodedOnceButAWrittenOneEachTime) {
    ASSERT_TRUE(openDevice());
    packaged.write("effect.wav", wave(1000));
    audio.preloadEffect("effect.wav");
    // The level of 1000 can now come only from what the preload decoded.
    packaged.write("effect.wav", "no longer a sound");
    audio.playEffect("effect.wav");
    EXPECT_TRUE(comesToPlay(1000));

    audio.pauseEffects();
    audio.preloadEffect(writable.write("clip.wav", wave(2000)));
    // Same path, new contents: hearing 2000 would mean that the preloaded sound was reused.
    audio.playEffect(writable.write("clip.wav", wave(-3000)));
    EXPECT_TRUE(comesToPlay(-3000));
}

TEST_F(AudioTest, ADamagedFileIsOneLine) {
    ASSERT_TRUE(openDevice("dummy"));
    // Twenty bytes end right after the size of the format chunk, before its fields.
    packaged.write("effect.wav", wave(1).substr(0, 20));
    packaged.write("music.mp3", "no sound at all");
    audio.playEffect("effect.wav");
    audio.playMusic("music.mp3");
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("effect.wav"), HasSubstr("music.mp3")));
}

TEST_F(AudioTest, WithoutADeviceItIsSilentButStillMissesFiles) {
    EXPECT_FALSE(openDevice("none-such"));
    const AudioCapture capture;
    packaged.write("music.wav", wave(1));
    // Not a number counts as silence, as the recorded volume of 0 shows.
    audio.setMusicVolume(NAN);
    audio.playMusic("music.wav");
    audio.playEffect("none.mp3");

    EXPECT_THAT(capture.music(), ElementsAre("music.wav"));
    EXPECT_EQ(capture.requests().front().volume, 0);
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("none.mp3")));
}

} // namespace
