/*
 * Converts between UTF-8 bytes and code points, with the replacement mark in place of what is
 * malformed on either side. Decoding takes one sequence at a time off the front of a view until
 * nothing is left. Encoding finds the length of a sequence in the same table by which decoding
 * refuses forms that are longer than needed.
 */
#include "Engine/Base/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace engine {
namespace {

/// By the number of bytes that follow the first: the lowest character written that way, and the first byte's marker.
constexpr std::array<char32_t, 4> kLowest{0, 0x80, 0x800, 0x10000};
constexpr std::array<unsigned, 4> kLeadMarker{0x00, 0xC0, 0xE0, 0xF0};

constexpr bool isCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementMark;

    char32_t code = lead & ~kLeadMarker[length - 1];
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit is left in the text and starts the next sequence: C3 41 gives
        // a mark and then the letter A.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementMark;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code >= kLowest[length - 1] && isCharacter(code) ? code : kReplacementMark;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (char32_t code : characters) {
        if (!isCharacter(code)) code = kReplacementMark;
        // The last entry that is not above the code gives the count: 0x20AC has index 2, so it
        // becomes E2 82 AC.
        auto following = std::ranges::upper_bound(kLowest, code) - kLowest.begin() - 1;
        text += static_cast<char>(kLeadMarker[following] | code >> 6 * following);
        while (following-- > 0)
            text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
    }
    return text;
}

} // namespace engine
