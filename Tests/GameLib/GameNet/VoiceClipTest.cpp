/*
 * Checks the voice codec against sox, a separate implementation, in both directions, and then
 * feeds it empty, foreign, cut and random clips. Most tests go through ArmFun, which converts one
 * file to another, inside a temporary directory. Sound is judged by the strength of its tones,
 * because a lossy codec does not return the same samples.
 */
#include "Engine/Storage/Files.h"
#include "GameLib/GameNet/ArmFun.h"
#include "GameLib/GameNet/VoiceCodec.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDirectory.h"

#include <gtest/gtest.h>

#include <complex>
#include <numbers>
#include <random>

namespace {

using namespace std::string_literals;

/// The amplitude, from 0 to 1, of that frequency in the samples.
double amplitude(const voice::Samples& samples, double hertz) {
    // Correlates the samples with a rotating unit vector. A sine of amplitude A over n samples
    // adds up to about A * n / 2, hence the factor 2 in the result.
    std::complex<double> sum;
    for (std::size_t i = 0; i < samples.size(); ++i)
        sum += std::polar(1.0, 2 * std::numbers::pi * hertz * i / voice::kSampleRate) * (samples[i] / 32768.0);
    return 2 * std::abs(sum) / samples.size();
}

class VoiceClip : public testing::Test {
protected:
    // Needs sox on the path. The command runs in the temporary directory, so the arguments can use
    // bare file names.
    void sox(const std::string& arguments) const {
        ASSERT_EQ(std::system(("cd '" + files.path() + "' && sox -V1 " + arguments).c_str()), 0);
    }
    std::optional<std::string> read(const std::string& name) const {
        return engine::Files::instance().read(files.path(name));
    }
    // Gives nullopt when no file was written. An out.wav from an earlier call in the same test
    // stays in place, so nullopt proves a refusal only if none of those calls succeeded.
    std::optional<std::string> toWav(const std::string& clip) const {
        ArmFun::ArmToWav(files.write("in.amr", clip), files.path("out.wav"));
        return read("out.wav");
    }
    static void expectTone(const std::string& wav) {
        const voice::Samples samples = voice::decodeWav(wav).value().samples;
        // Expects exactly one second of sound. The 440 Hz tone may lose some strength in the
        // codec, but next to nothing may appear at 880 Hz, the tone of the second channel in the
        // stereo test.
        EXPECT_EQ(samples.size(), voice::kSampleRate);
        EXPECT_NEAR(amplitude(samples, 440), 0.5, 0.2);
        EXPECT_LT(amplitude(samples, 880), 0.02);
    }

    LogCapture log;
    TempDirectory files;
};

TEST_F(VoiceClip, AClipFromAnotherEncoderDecodesToItsToneInEveryMode) {
    for (int mode = 0; mode <= 7; ++mode) {
        SCOPED_TRACE(mode);
        sox("-n -r 8000 -c 1 -C " + std::to_string(mode) + " tone.amr-nb synth 1 sine 440 vol 0.5");
        expectTone(toWav(read("tone.amr-nb").value()).value());
    }
}

TEST_F(VoiceClip, AnotherDecoderHearsTheFirstChannelOfAnEncodedClip) {
    sox("-n -r 8000 -c 2 -b 16 stereo.wav synth 1.01 sine 440 sine 880 vol 0.5");
    ArmFun::WavToArm(files.path("stereo.wav"), files.path("clip.amr-nb"));
    // At 8000 Hz, 1.01 seconds are 8080 samples, or 50.5 frames of 160. The half frame is dropped,
    // which leaves the 6 bytes of "#!AMR\n" and 50 frames of 16 bytes.
    EXPECT_EQ(read("clip.amr-nb").value().size(), 6 + 50 * 16);
    sox("clip.amr-nb -b 16 back.wav");
    expectTone(read("back.wav").value());
}

// The header takes 44 bytes. Its first length is 0x24, or 36, the bytes that follow that field;
// 0x1F40 is 8000 samples and 0x3E80 is 16000 bytes a second.
TEST_F(VoiceClip, AnEmptyClipIsJustTheCanonicalHeader) {
    EXPECT_EQ(toWav("#!AMR\n"),
              "RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x80\x3E\0\0\2\0\x10\0data\0\0\0\0"s);
}

TEST_F(VoiceClip, AnotherFormatWritesNothing) {
    for (const char* clip : {"", "#!AMR", "#!AMR-WB\n"})
        EXPECT_EQ(toWav(clip), std::nullopt);
    EXPECT_EQ(log.count("ArmToWav Bad header"), 3);
}

// The type is in bits 3 to 6 of a frame's first byte: 0x60 gives 12, 0x7C gives 15 and 0x3C gives
// 7. A type 7 frame needs 31 more bytes and gets 30, so it is left out. The other two yield 160
// samples of 2 bytes each.
TEST_F(VoiceClip, FramesWithoutDataCountAndACutFrameDoesNot) {
    const std::string types12And15 = "\x60\x7C";
    const std::string cutType7 = "\x3C" + std::string(30, 'x');
    EXPECT_EQ(toWav("#!AMR\n" + types12And15 + cutType7).value().size(), 44 + 2 * 320);
}

TEST_F(VoiceClip, NoiseBehindTheHeaderDoesNoHarm) {
    std::mt19937 random(1);
    std::string clip = "#!AMR\n";
    std::generate_n(std::back_inserter(clip), 16'000, [&] { return static_cast<char>(random()); });
    // Whatever the noise decodes to, the file must be the 44-byte header and whole frames of 320
    // bytes.
    EXPECT_EQ(toWav(clip).value().size() % 320, 44);
}

TEST_F(VoiceClip, ADamagedWavIsRefused) {
    const std::string good = voice::encodeWav(voice::Samples(320));
    const auto patched = [&](std::size_t offset, const std::string& bytes) {
        return std::string(good).replace(offset, bytes.size(), bytes);
    };
    // Two cut headers, then a huge length of the format chunk, format 3 instead of PCM, no
    // channels, and 8 bits a sample. The s suffix matters: a plain "\0" would make an empty string
    // and patch nothing.
    for (const std::string& wav : {good.substr(0, 10), good.substr(0, 30), patched(16, "\xFF\xFF\xFF\xFF"),
                                   patched(20, "\3"), patched(22, "\0"s), patched(34, "\x08")}) {
        ArmFun::WavToArm(files.write("in.wav", wav), files.path("out.amr"));
        EXPECT_EQ(read("out.amr"), std::nullopt);
    }
    // A length that overshoots is common in files written to a pipe.
    EXPECT_EQ(voice::decodeWav(patched(40, "\xFF\xFF\xFF\xFF")).value().samples.size(), 320);
}

} // namespace
