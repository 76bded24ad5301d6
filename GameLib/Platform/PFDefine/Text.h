// Text as both ends of the wire build it: values joined into a text, and the servers' GBK to and from UTF-8.
#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

/// With up to six significant digits.
std::string floatText(double value);

/// In decimal, with zeros in front until the text is `width` characters long.
std::string zeroPadded(int value, int width);

/// Two lowercase hexadecimal digits for each byte.
std::string hexText(std::span<const unsigned char> bytes);

/// A text as it is, a `char` as that character, any other number (a BYTE and an enum too) in decimal.
template <class T>
std::string valueText(const T& value) {
    if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::integral<T>) {
        return std::to_string(value);
    } else if constexpr (std::floating_point<T>) {
        return floatText(value);
    } else {
        return std::string(value);
    }
}

/// The texts of the values, one behind the other. They are taken by value, so that a packed field can be passed.
template <class... Values>
std::string joinedText(Values... values) {
    std::string text;
    ((text += valueText(values)), ...);
    return text;
}

/// Whether a byte of UTF-8 belongs to a character that began before it.
constexpr bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// Both read up to the first zero byte, and give none for a text that cannot be converted whole.
std::optional<std::string> gbkToUtf8(std::string_view text);
std::optional<std::string> utf8ToGbk(std::string_view text);
