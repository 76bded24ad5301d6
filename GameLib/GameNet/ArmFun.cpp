/*
 * Turns one clip file into the other format in a single pass: read the whole file, decode it,
 * encode it, write the result. Each step that can fail logs the failure, and nothing is written
 * unless reading and decoding succeeded. samplesToEncode() cuts WAV input down to one channel
 * before it is encoded.
 */
#include "GameLib/GameNet/ArmFun.h"

#include "Engine/Base/Log.h"
#include "Engine/Storage/Files.h"
#include "GameLib/GameNet/VoiceCodec.h"

#include <algorithm>

namespace {

/// The first channel's first frame of samples out of each block. A block is a frame times the whole rate factor.
voice::Samples samplesToEncode(const voice::Wav& wav) {
    // The division drops the remainder, and a lower rate gives 0, which max() raises to 1: with
    // 8000 as the base, 11025 Hz gives 1 and 16000 Hz gives 2.
    const std::size_t rateFactor = std::max<std::size_t>(wav.rate / voice::kSampleRate, 1);
    const std::size_t blockSize = voice::kFrameSamples * rateFactor * wav.channels;
    voice::Samples mono;
    // A last block that is not whole is left out, so the index below stays inside the samples.
    for (std::size_t block = 0; block + blockSize <= wav.samples.size(); block += blockSize) {
        for (std::size_t i = 0; i < voice::kFrameSamples; ++i)
            mono.push_back(wav.samples[block + i * wav.channels]);
    }
    return mono;
}

} // namespace

void ArmFun::ArmToWav(const std::string& amrPath, const std::string& wavPath) {
    const auto clip = engine::Files::instance().read(amrPath);
    if (!clip) return engine::logError("ArmToWav Unable to open AMR file %s\n", amrPath.c_str());
    const auto samples = voice::decodeAmr(*clip);
    if (!samples) return engine::logError("ArmToWav Bad header\n");
    if (!engine::Files::write(wavPath, voice::encodeWav(*samples)))
        engine::logError("ArmToWav Unable to open WAV file %s\n", wavPath.c_str());
}

void ArmFun::WavToArm(const std::string& wavPath, const std::string& amrPath) {
    const auto bytes = engine::Files::instance().read(wavPath);
    if (!bytes) return engine::logError("WavToArm Unable to open WAV file %s", wavPath.c_str());
    const auto wav = voice::decodeWav(*bytes);
    if (!wav) return engine::logError("WavToArm Not a 16-bit PCM file %s", wavPath.c_str());
    if (wav->channels > 1) engine::logInfo("WavToArm Warning: only the first of %u channels is used", wav->channels);
    if (wav->rate != voice::kSampleRate) engine::logInfo("WavToArm Warning: %u Hz is not AMR-NB's rate", wav->rate);
    if (!engine::Files::write(amrPath, voice::encodeAmr(samplesToEncode(*wav))))
        engine::logError("WavToArm Unable to open AMR file %s", amrPath.c_str());
}
