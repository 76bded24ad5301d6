/*
 * Converts voice clips between 16-bit samples and the bytes of AMR-NB or WAV files. AMR goes frame
 * by frame through the opencore-amrnb library, 160 samples to a frame, while WAV is read and
 * written here by way of little-endian numbers and named chunks. The decoders check sizes before
 * they read, and return nothing for a file of the wrong kind.
 */
#include "GameLib/GameNet/VoiceCodec.h"

#include <opencore-amrnb/interf_dec.h>
#include <opencore-amrnb/interf_enc.h>

#include <algorithm>
#include <array>
#include <memory>

namespace voice {
namespace {

constexpr std::string_view kAmrMagic = "#!AMR\n";
/// The bytes that follow a frame's header byte, by frame type.
constexpr std::array<std::size_t, 16> kFrameDataSizes{12, 13, 15, 17, 19, 20, 26, 31, 5, 6, 5, 5, 0, 0, 0, 0};
// The frame type sits in bits 3 to 6 of the header byte; type 15 carries no data.
constexpr unsigned char kNoDataHeader = 15 << 3;
using AmrFrame = std::array<unsigned char, 32>;

constexpr std::uint32_t kPcm = 1;
constexpr std::uint32_t kSampleBits = 16;
constexpr std::size_t kSampleSize = kSampleBits / 8;
constexpr std::size_t kRiffHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kFormatSize = 16;

// The lowest byte comes first: 40 1F 00 00 in hexadecimal is 8000. The cast keeps bytes from 0x80
// up from turning negative. The caller makes sure that the bytes exist, and asks for 4 at most.
std::uint32_t readNumber(std::string_view bytes, std::size_t offset, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value |= std::uint32_t{static_cast<unsigned char>(bytes[offset + i])} << (8 * i);
    return value;
}

void appendNumber(std::string& bytes, std::size_t value, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i)));
}

/// As much of the chunk's contents as the file holds.
std::optional<std::string_view> findChunk(std::string_view file, std::string_view name) {
    // The position has 64 bits, so that a chunk size near the 32-bit limit cannot wrap it round
    // and make the loop go back.
    for (std::uint64_t at = kRiffHeaderSize; at + kChunkHeaderSize <= file.size();) {
        const std::uint64_t size = readNumber(file, at + 4, 4);
        if (file.substr(at, 4) == name) return file.substr(at + kChunkHeaderSize, size);
        // Chunks start at even offsets, so an odd size is followed by a padding byte: a chunk at
        // 12 with 5 bytes of contents puts the next one at 12 + 8 + 5 + 1 = 26.
        at += kChunkHeaderSize + size + size % 2;
    }
    return std::nullopt;
}

} // namespace

std::optional<Samples> decodeAmr(std::string_view file) {
    if (!file.starts_with(kAmrMagic)) return std::nullopt;
    file.remove_prefix(kAmrMagic.size());

    // One decoder serves the whole clip, because AMR frames build on the state that earlier ones
    // leave behind.
    const std::unique_ptr<void, void (*)(void*)> decoder(Decoder_Interface_init(), Decoder_Interface_exit);
    Samples samples;
    while (!file.empty()) {
        // The mask keeps the index within the 16 entries whatever the byte is. A header of 0x14 is
        // type 2, with 15 bytes to follow.
        const std::size_t dataSize = kFrameDataSizes[(file.front() >> 3) & 0x0F];
        // The header needs a byte as well: with 15 bytes left and a dataSize of 15, the frame is
        // one short.
        if (file.size() <= dataSize) break;
        // A frame without data keeps this header in place of its own, and still takes up its 160
        // samples of time. The largest frame, 1 + 31 bytes, just fills the array.
        AmrFrame frame{kNoDataHeader};
        if (dataSize > 0) std::copy_n(file.begin(), 1 + dataSize, frame.begin());
        file.remove_prefix(1 + dataSize);

        // The decoder writes nothing for the frame types of other codecs, which so stay silent.
        samples.resize(samples.size() + kFrameSamples);
        Decoder_Interface_Decode(decoder.get(), frame.data(), &samples[samples.size() - kFrameSamples], 0);
    }
    return samples;
}

std::string encodeAmr(std::span<const std::int16_t> samples) {
    const std::unique_ptr<void, void (*)(void*)> encoder(Encoder_Interface_init(0), Encoder_Interface_exit);
    std::string file(kAmrMagic);
    for (; samples.size() >= kFrameSamples; samples = samples.subspan(kFrameSamples)) {
        // The encoder filters its input in place, although it takes a pointer to const.
        std::array<std::int16_t, kFrameSamples> speech{};
        std::copy_n(samples.begin(), kFrameSamples, speech.begin());
        AmrFrame frame{};
        const int size = Encoder_Interface_Encode(encoder.get(), MR59, speech.data(), frame.data(), 0);
        // The size includes the header byte, so a frame at this rate takes 16 bytes. One second is
        // 50 frames, and with the 6 bytes of the magic a file of 806.
        file.append(frame.begin(), frame.begin() + size);
    }
    return file;
}

std::optional<Wav> decodeWav(std::string_view file) {
    if (file.size() < kRiffHeaderSize || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE") return std::nullopt;
    const auto format = findChunk(file, "fmt ");
    const auto data = findChunk(file, "data");
    // The 16 bytes cover all the reads from the format below, the last of which ends at 14 + 2.
    if (!format || !data || format->size() < kFormatSize) return std::nullopt;
    if (readNumber(*format, 0, 2) != kPcm || readNumber(*format, 14, 2) != kSampleBits) return std::nullopt;

    Wav wav{.channels = readNumber(*format, 2, 2), .rate = readNumber(*format, 4, 4), .samples = {}};
    if (wav.channels == 0) return std::nullopt;
    // A single byte left at the end is dropped: 5 bytes give 2 samples.
    for (std::size_t at = 0; at + kSampleSize <= data->size(); at += kSampleSize)
        wav.samples.push_back(static_cast<std::int16_t>(readNumber(*data, at, kSampleSize)));
    return wav;
}

std::string encodeWav(std::span<const std::int16_t> samples) {
    std::string file = "RIFF";
    // Counts all that follows this number, which is 36 bytes and the samples: 160 samples take 320
    // bytes, so 356 is written and the file has 364.
    appendNumber(file, 4 + kChunkHeaderSize + kFormatSize + kChunkHeaderSize + samples.size_bytes(), 4);
    file += "WAVEfmt ";
    appendNumber(file, kFormatSize, 4);
    appendNumber(file, kPcm, 2);
    appendNumber(file, 1, 2); // channels
    appendNumber(file, kSampleRate, 4);
    appendNumber(file, kSampleRate * kSampleSize, 4); // bytes a second
    appendNumber(file, kSampleSize, 2);               // bytes for one sample of every channel
    appendNumber(file, kSampleBits, 2);
    file += "data";
    appendNumber(file, samples.size_bytes(), 4);
    for (const std::int16_t sample : samples)
        appendNumber(file, static_cast<std::uint16_t>(sample), kSampleSize);
    return file;
}

} // namespace voice
