// Reads the values of skin and scene files by the type that receives them.
#pragma once

#include "Engine/Base/Numeric.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/WidgetFun.h"

#include <optional>

// clang-format off
inline void parseInto(const std::string& text, std::string& value) { value = text; }
inline void parseInto(const std::string& text, std::string_view& value) { value = text; }
inline void parseInto(const std::string& text, int& value) { value = utility::parseInt(text); }
inline void parseInto(const std::string& text, float& value) { value = utility::parseFloat(text); }
inline void parseInto(const std::string& text, bool& value) { value = utility::parseBool(text); }
inline void parseInto(const std::string& text, engine::Point& value) { value = utility::parsePoint(text); }
inline void parseInto(const std::string& text, engine::Size& value) { value = utility::parseSize(text); }
inline void parseInto(const std::string& text, engine::Rect& value) { value = utility::parseRect(text); }
inline void parseInto(const std::string& text, engine::Rgb& value) { value = utility::parseColour(text); }
inline void parseInto(const std::string& text, RandFloat& value) { value = utility::parseRandFloat(text); }
inline void parseInto(const std::string& text, RandPos& value) { value = utility::parseRandPos(text); }
inline void parseInto(const std::string& text, UserString& value) { value = utility::parseUserString(text); }
inline void parseInto(const std::string& text, WidgeTextureInfo& value) { value = WidgetFun::paseTextureInfo(text); }
// clang-format on

/// An enumerator by its number. None, after a failed check, for a number outside the enumeration.
template <class Enum>
std::optional<Enum> parseEnum(const std::string& text, Enum last) {
    const int number = utility::parseInt(text);
    if (!VERIFY(number >= 0 && number <= static_cast<int>(last), text)) return std::nullopt;
    return static_cast<Enum>(number);
}

/// The low eight bits of the whole part; 0 for what is negative.
constexpr std::uint8_t toOpacity(float value) {
    return static_cast<std::uint8_t>(engine::truncateTo<std::uint32_t>(value));
}

/// From a fraction of 1.
constexpr std::uint8_t alphaToOpacity(float alpha) {
    return toOpacity(alpha * engine::kOpaque);
}
