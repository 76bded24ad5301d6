// Converting, cutting and escaping texts, and the texts of numbers and times.
#include "Engine/Base/Check.h"
#include "GameLib/Game/Script/ScriptData.h"
#include "GameLib/Game/Script/utility.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdio>
#include <ctime>

namespace {

constexpr int kMyriad = 10'000;
constexpr int kMyriadDigits = 4;
// A hundred million, the amount from which getShortGoldValue moves to the larger unit. It still
// fits an int.
constexpr int kMyriadMyriads = kMyriad * kMyriad;
constexpr int kMaxDecimals = 64;

// Compares character ranges rather than asking the C library, so the answer does not depend on the
// locale.
bool isLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isLetterDigitOr(std::string_view others, char c) {
    return isLetterOrDigit(c) || others.find(c) != std::string_view::npos;
}

int leadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

/// A byte that cannot begin a character counts as a character of its own.
std::size_t characterLength(char lead) {
    constexpr int kLongest = 6;
    // The leading ones of the first byte give the length: none for ASCII, three for 0xE4, whose
    // character takes three bytes. Exactly one marks a continuation byte, which cannot start a
    // character.
    const int ones = leadingOnes(lead);
    return ones >= 2 && ones <= kLongest ? static_cast<std::size_t>(ones) : 1;
}

/// The byte that the text begins with, written as "%" and two hexadecimal digits.
std::optional<char> escapedByte(std::string_view text) {
    if (text.size() < 3 || text[0] != '%') return std::nullopt;
    unsigned char byte = 0;
    const char* end = text.data() + 3;
    // Comparing the end pointer demands two digits: "%4G" stops after the 4 and is refused.
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

std::tm localNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

} // namespace

// Unless the key must exist, it is looked up first, and a missing one gives an empty text.
std::string utility::getScriptString(std::string_view key, bool mustExist) {
    if (!mustExist && !ScriptDataManager::getInterface()->haveValue<std::string>(key)) return {};
    return ScriptData<std::string>(key).Value();
}

std::string utility::getScriptReplaceValueStr(std::string_view key, std::string_view first, std::string_view second,
                                              std::string_view third) {
    std::string text = getScriptString(key);
    // The values go in one after the other. An empty one is skipped and leaves the marks for the
    // next, and a "#" inside an inserted value can itself be replaced by a later one.
    for (const std::string_view value : {first, second, third}) {
        if (!value.empty()) StringReplace(text, "#", value);
    }
    return text;
}

// Text that cannot be converted is returned unchanged, whereas u8_a answers with the word "Error".
std::string utility::a_u8(std::string_view text) {
    return gbkToUtf8(text).value_or(std::string(text));
}

std::string utility::u8_a(std::string_view text) {
    return utf8ToGbk(text).value_or("Error");
}

void utility::StringReplace(std::string& text, std::string_view from, std::string_view to, bool all) {
    // An empty pattern is found at every place, so the loop below would not end.
    if (from.empty()) return;
    // The search goes on behind the inserted text, so replacing "a" with "aa" ends too.
    for (auto place = text.find(from); place != std::string::npos; place = text.find(from, place + to.size())) {
        text.replace(place, from.size(), to);
        if (!all) break;
    }
}

std::string utility::stringReplaceEnter(std::string text, std::string_view from) {
    StringReplace(text, from, "\n", true);
    return text;
}

void utility::StringToChar(std::string_view text, char* buffer, std::size_t size) {
    VERIFY(text.size() < size);
    // Copies at most size - 1 bytes and puts the terminator right behind them. A buffer of size 0
    // is not touched.
    if (size > 0) buffer[text.copy(buffer, size - 1)] = '\0';
}

void utility::CharToString(const char* chars, std::string& text) {
    text = chars ? chars : "";
}

std::vector<std::string> utility::parseUTF8(std::string_view text) {
    std::vector<std::string> characters;
    // Each piece has at least one byte, so the loop ends. A character cut off by the end of the
    // text is kept as a shorter piece.
    while (!text.empty())
        text.remove_prefix(characters.emplace_back(text.substr(0, characterLength(text.front()))).size());
    return characters;
}

// Counts characters, not bytes, and leaves out the one at to: "abc" from 1 to 3 gives "bc". If the
// text has fewer than to characters, all of it is returned, whatever from is.
std::string utility::subUTF8(std::string_view text, int from, int to) {
    if (to < from) return {};
    const auto characters = parseUTF8(text);
    if (std::ssize(characters) < to) return std::string(text);

    std::string part;
    for (int i = std::max(from, 0); i < to; ++i)
        part += characters[static_cast<std::size_t>(i)];
    return part;
}

// An empty text passes, as there is no character to refuse.
bool utility::isNumAZ(std::string_view text) {
    return std::ranges::all_of(text, isLetterOrDigit);
}

// Works byte by byte, so a character of three UTF-8 bytes becomes three escapes. A blank becomes
// "%20", not "+".
std::string utility::EncodeURL(std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // Made unsigned, since a negative char would give a negative index into the digits.
        const auto byte = static_cast<unsigned char>(c);
        if (isLetterDigitOr("._-*", c)) {
            encoded += c;
        } else {
            encoded += {'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
        }
    }
    return encoded;
}

std::string utility::DecodeURL(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = escapedByte(text.substr(i));
        // An escape that stands for a letter, a digit or one of these signs stays as written:
        // "%20" becomes a blank, but "%2B" remains "%2B". A "%" without two hexadecimal digits is
        // copied like any other character.
        if (byte && !isLetterDigitOr("@!$&'()*+,-./:;=?_", *byte)) {
            decoded += *byte;
            // Skips the two digits. The loop itself steps past the "%".
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

std::string utility::paseInt(int value, int width) {
    return zeroPadded(value, width);
}

std::string utility::paseFloat(float value, int decimals) {
    // Large enough for any float: a sign, 39 digits, the point, 64 decimals and the terminator.
    std::array<char, 2 * kMaxDecimals> text{};
    std::snprintf(text.data(), text.size(), "%.*f", std::clamp(decimals, 0, kMaxDecimals), value);
    return text.data();
}

// Zero gets a plus as well. A negative number brings its own minus.
std::string utility::AddFuHao(int value) {
    return toString(value >= 0 ? "+" : "", value);
}

std::string utility::getSameSizeValue10(int value) {
    return paseInt(value, 2);
}

std::string utility::getShortGoldValue(long long value) {
    // Small amounts return here, before the script texts are looked up.
    if (value > -kMyriad && value < kMyriad) return toString(value);
    return getShortGoldValue(value, {"-", ".0", getScriptString("PlayerGoldTxt3"), getScriptString("PlayerGoldTxt2")});
}

// Shows at most four digits and cuts instead of rounding. 123456 splits into 12 and 3456 and gives
// "12.34" with the sign for ten thousands; 12345678 gives "1234" without decimals. 123456789 is
// first scaled to 12345 and gives "1.234" with the sign for hundred millions.
std::string utility::getShortGoldValue(long long value, const AmountSigns& signs) {
    const std::string_view sign = value < 0 ? signs.minus : "";
    // Unsigned, since the smallest value has no positive counterpart.
    const auto bits = static_cast<unsigned long long>(value);
    const unsigned long long amount = value < 0 ? -bits : bits;
    if (amount < kMyriad) return toString(sign, amount);

    const bool huge = amount >= kMyriadMyriads;
    const unsigned long long scaled = huge ? amount / kMyriad : amount;
    const auto low = static_cast<int>(scaled % kMyriad);
    std::string number = toString(scaled / kMyriad);
    // For huge amounts the last four digits are already gone, so 100000001 counts as round too.
    if (low == 0) {
        number += signs.round;
    } else if (number.size() < kMyriadDigits) {
        number += "." + paseInt(low, kMyriadDigits).substr(0, kMyriadDigits - number.size());
    }
    return toString(sign, number, huge ? signs.hundredMillion : signs.tenThousand);
}

// Negative amounts and those below ten thousand are written in full. 12345 with two decimals gives
// "1.23" and the unit. Decimals that are all zero are left out, but 15000 gives "1.50".
std::string utility::NumToStringMyriabit(long long value, int decimals) {
    if (value < kMyriad) return toString(value);

    const auto count = static_cast<std::size_t>(std::clamp(decimals, 0, kMyriadDigits));
    // Padded to four digits before cutting, so that 10050 yields "0050" and not "50".
    const std::string fraction = paseInt(static_cast<int>(value % kMyriad), kMyriadDigits).substr(0, count);
    return toString(value / kMyriad, parseInt(fraction) != 0 ? "." + fraction : "", getScriptString("Wan"));
}

std::string utility::getTimeStr() {
    const std::tm now = localNow();
    std::array<char, 32> text{};
    // The string takes its length from the count that strftime returns.
    return {text.data(), std::strftime(text.data(), text.size(), "%Y/%m/%d %H:%M:%S", &now)};
}

std::string utility::getPayTimeStr() {
    const std::tm now = localNow();
    std::array<char, 32> text{};
    return {text.data(), std::strftime(text.data(), text.size(), "%Y%m%d%H%M%S", &now)};
}

// Counts the bytes that are not continuation bytes, which is the number of characters in valid
// UTF-8.
int utf8_len(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return leadingOnes(byte) != 1; }));
}

int utf8_cmp(std::string_view a, std::string_view b) {
    return a.compare(b);
}

// Counts 16-bit units up to the terminator, so a surrogate pair counts as two. The text must not
// be null.
int ucs2_len(const char16_t* text) {
    return static_cast<int>(std::char_traits<char16_t>::length(text));
}
