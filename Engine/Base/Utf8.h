// Text as bytes and as characters.
#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementMark = 0xFFFD;

/// Each sequence that is not valid UTF-8 becomes a replacement mark.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

} // namespace engine
