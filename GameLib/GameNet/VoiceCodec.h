// The two file formats of a voice clip, AMR-NB and WAV, in memory. Clips come from other players: any bytes may arrive.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace voice {

inline constexpr std::uint32_t kSampleRate = 8000;
inline constexpr std::size_t kFrameSamples = 160;

using Samples = std::vector<std::int16_t>;

struct Wav {
    std::uint32_t channels = 0; ///< At least 1.
    std::uint32_t rate = 0;
    Samples samples; ///< The channels take turns.
};

/// None unless the bytes begin like an AMR-NB file. A last frame that is cut short is dropped.
std::optional<Samples> decodeAmr(std::string_view file);
/// At 5.9 kbit/s. Samples behind the last whole frame are dropped.
std::string encodeAmr(std::span<const std::int16_t> samples);

/// None for anything but 16-bit PCM.
std::optional<Wav> decodeWav(std::string_view file);
/// As one channel at kSampleRate.
std::string encodeWav(std::span<const std::int16_t> samples);

} // namespace voice
