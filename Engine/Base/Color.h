// Colours with eight bits a channel. Alpha is not premultiplied.
#pragma once

#include <cstdint>

namespace engine {

struct Rgb {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    friend constexpr bool operator==(Rgb, Rgb) = default;
};

struct Rgba {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Rgb rgb() const { return {r, g, b}; }

    friend constexpr bool operator==(Rgba, Rgba) = default;
};

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kGray{166, 166, 166};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr std::uint8_t kOpaque = 255;

constexpr Rgba withAlpha(Rgb color, std::uint8_t alpha) {
    return {color.r, color.g, color.b, alpha};
}

/// The product of two channels, each read as a fraction of 255.
constexpr std::uint8_t modulate(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(a * b / 255);
}

constexpr Rgb modulate(Rgb a, Rgb b) {
    return {modulate(a.r, b.r), modulate(a.g, b.g), modulate(a.b, b.b)};
}

} // namespace engine
