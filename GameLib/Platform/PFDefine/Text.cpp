#include "GameLib/Platform/PFDefine/Text.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

namespace {

constexpr int kMaxPaddedWidth = 255;
constexpr std::size_t kMaxBytesPerCharacter = 4;

std::optional<std::string> convert(std::string_view text, const char* from, const char* to) {
    std::string input(text.substr(0, text.find('\0')));
    if (input.empty()) return input;

    iconv_t converter = iconv_open(to, from);
    if (reinterpret_cast<std::intptr_t>(converter) == -1) return std::nullopt;

    std::string output(input.size() * kMaxBytesPerCharacter, '\0');
    char* read = input.data();
    char* write = output.data();
    std::size_t unread = input.size();
    std::size_t room = output.size();
    const bool failed = iconv(converter, &read, &unread, &write, &room) == static_cast<std::size_t>(-1);
    iconv_close(converter);

    if (failed) return std::nullopt;
    output.resize(output.size() - room);
    return output;
}

} // namespace

std::string floatText(double value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%g", value);
    return text.data();
}

std::string hexText(std::span<const unsigned char> bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

std::string zeroPadded(int value, int width) {
    std::array<char, kMaxPaddedWidth + 1> text{};
    std::snprintf(text.data(), text.size(), "%0*d", std::clamp(width, 0, kMaxPaddedWidth), value);
    return text.data();
}

std::optional<std::string> gbkToUtf8(std::string_view text) {
    return convert(text, "gbk", "utf-8");
}

std::optional<std::string> utf8ToGbk(std::string_view text) {
    return convert(text, "utf-8", "gbk");
}
