// The syntaxes of the values in script, skin and scene files.
#include "Engine/Base/Check.h"
#include "Engine/Base/Numeric.h"
#include "Engine/Storage/XmlReader.h"
#include "GameLib/Game/Script/utility.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <limits>
#include <optional>
#include <type_traits>

namespace {

// Succeeds only with exactly Count fields. Two blanks in a row make an empty field, which raises
// the count. A field that is no number does not fail but becomes 0.
template <std::size_t Count>
std::optional<std::array<float, Count>> parseNumbers(std::string_view text) {
    const auto fields = utility::split(text, " ");
    if (fields.size() != Count) return std::nullopt;
    std::array<float, Count> numbers{};
    std::ranges::transform(fields, numbers.begin(), utility::parseFloat);
    return numbers;
}

template <std::size_t Count>
std::array<float, Count> parseNumbersOrZeros(std::string_view text) {
    return parseNumbers<Count>(text).value_or(std::array<float, Count>{});
}

template <std::size_t Count>
std::array<std::uint8_t, Count> parseChannels(std::string_view text) {
    std::array<std::uint8_t, Count> channels{};
    // Filled beforehand, so a text with the wrong number of fields gives kOpaque in every channel:
    // "255 0" read as three channels does not keep its 255.
    channels.fill(engine::kOpaque);
    const auto numbers = parseNumbers<Count>(text);
    utility::AssertWithDes(numbers.has_value(), text, " parseColour Error");
    if (numbers) {
        std::ranges::transform(*numbers, channels.begin(), [](float number) {
            // The narrowing to a byte drops the higher bits, so 300 becomes 44.
            return static_cast<std::uint8_t>(engine::truncateTo<std::uint32_t>(number));
        });
    }
    return channels;
}

/// Whether the fields are those of "Key:Name". A lone "Key" names nothing, and is read as any other literal.
bool namesUserInfo(const std::vector<std::string>& fields) {
    return fields.size() >= 2 && fields[0] == "Key";
}

bool isValueOrRange(const std::vector<std::string>& fields) {
    return fields.size() == 1 || fields.size() == 2;
}

// Missing fields repeat the last one given: "3:5" fills 3, 5, 5, 5, and "7" fills all four with 7.
// Without fields all four are 0.
template <class T>
void fillWithInts(std::span<T, 4> values, const std::vector<std::string>& fields) {
    int last = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i < fields.size()) last = utility::parseInt(fields[i]);
        values[i] = static_cast<T>(last);
    }
}

} // namespace

// An empty text has no fields at all, but a separator at the end adds an empty one: "a:" gives "a"
// and "". With an empty separator the text stays whole.
std::vector<std::string> utility::split(std::string_view text, std::string_view separator) {
    std::vector<std::string> fields;
    if (text.empty()) return fields;
    while (!separator.empty()) {
        const std::size_t end = text.find(separator);
        if (end == std::string_view::npos) break;
        fields.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    fields.emplace_back(text);
    return fields;
}

// Any text that does not fit the type gives T{} rather than an error: " -12 " is -12, but "12px"
// is 0. A bool is true only for the three spellings below, with no blanks around them.
template <class T>
T utility::parseValue(std::string_view text) {
    if constexpr (std::same_as<T, bool>) {
        return text == "True" || text == "true" || text == "1";
    } else {
        // As a stream reads a number, which the files were written for, without building one for every value:
        // blanks may lead, so may one sign, and a number must follow at once.
        const auto start =
            std::ranges::find_if_not(text, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
        text.remove_prefix(static_cast<std::size_t>(start - text.begin()));
        const bool negative = text.starts_with('-');
        if (negative || text.starts_with('+')) text.remove_prefix(1);
        // The sign is already gone, so this refuses a second one, which from_chars would accept as
        // a minus for a float. It also keeps out "inf" and "nan", which from_chars reads as
        // floats.
        if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.'))
            return T{};

        // A stream reads "-1" as an unsigned number too, and wraps it.
        using Magnitude = std::conditional_t<std::is_unsigned_v<T>, T, std::make_unsigned_t<long long>>;
        using Parsed = std::conditional_t<std::is_floating_point_v<T>, T, Magnitude>;
        // Signed types are read as an unsigned magnitude wider than int, so that the digits of the
        // smallest int fit before the sign is applied.
        Parsed parsed{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        // A number too large for Parsed becomes 0 and is not clamped to the limit.
        if (error != std::errc{}) return T{};
        // Only blanks and tabs may follow the number. A line break or a letter makes the whole
        // text invalid.
        if (!std::all_of(end, text.data() + text.size(), [](char c) { return c == ' ' || c == '\t'; })) return T{};

        if constexpr (std::is_floating_point_v<T>) {
            return negative ? -parsed : parsed;
        } else if constexpr (std::is_unsigned_v<T>) {
            return negative ? static_cast<T>(-parsed) : parsed;
        } else {
            constexpr auto kMost = static_cast<Magnitude>(std::numeric_limits<T>::max());
            // The negative side reaches one further: for a 32-bit int "-2147483648" is accepted,
            // while "2147483648" gives 0.
            if (parsed > kMost + (negative ? 1 : 0)) return T{};
            // Negated as long long, because the magnitude of the smallest int does not fit an int.
            return negative ? static_cast<T>(-static_cast<long long>(parsed)) : static_cast<T>(parsed);
        }
    }
}

// The body of the template is in this source file, so other files can link only against the types
// instantiated here. A new type needs a line of its own.
template int utility::parseValue<int>(std::string_view);
template unsigned int utility::parseValue<unsigned int>(std::string_view);
template float utility::parseValue<float>(std::string_view);
template bool utility::parseValue<bool>(std::string_view);

int utility::parseInt(std::string_view text) {
    return parseValue<int>(text);
}

unsigned int utility::parseUInt(std::string_view text) {
    return parseValue<unsigned int>(text);
}

float utility::parseFloat(std::string_view text) {
    return parseValue<float>(text);
}

bool utility::parseBool(std::string_view text) {
    return parseValue<bool>(text);
}

engine::Point utility::parsePoint(std::string_view text) {
    const auto [x, y] = parseNumbersOrZeros<2>(text);
    return {x, y};
}

engine::Size utility::parseSize(std::string_view text) {
    const auto [width, height] = parseNumbersOrZeros<2>(text);
    return {width, height};
}

engine::Rect utility::parseRect(std::string_view text) {
    const auto [x, y, width, height] = parseNumbersOrZeros<4>(text);
    return {{x, y}, {width, height}};
}

engine::Rgb utility::parseColour(std::string_view text) {
    const auto [red, green, blue] = parseChannels<3>(text);
    return {red, green, blue};
}

engine::Rgba utility::parseColour4(std::string_view text) {
    const auto [red, green, blue, alpha] = parseChannels<4>(text);
    return {red, green, blue, alpha};
}

// "1:5" is a range, and "3" is both its first and last field, so both ends are 3. "Key:Name" keeps
// only the name, which getRandFloat looks up later. An empty text has no fields, fails the check
// and gives the default value.
RandFloat utility::parseRandFloat(std::string_view text) {
    const auto fields = split(text, ":");
    if (namesUserInfo(fields)) return {fields[1], 0, 0};
    if (!VERIFY(isValueOrRange(fields))) return {};
    return {{}, parseFloat(fields.front()), parseFloat(fields.back())};
}

// Each side of the colon is a point: "0 0:10 20" lets x run from 0 to 10 and y from 0 to 20. The
// keys of the two axes stay empty, so getRandPos draws each of them as a plain range.
RandPos utility::parseRandPos(std::string_view text) {
    const auto fields = split(text, ":");
    if (namesUserInfo(fields)) return {fields[1], {}, {}};
    if (!VERIFY(isValueOrRange(fields))) return {};
    const engine::Point from = parsePoint(fields.front());
    const engine::Point to = parsePoint(fields.back());
    return {{}, {{}, from.x, to.x}, {{}, from.y, to.y}};
}

// A literal cannot contain a colon: "a:b" fails the check and gives the default value, as does an
// empty text.
UserString utility::parseUserString(std::string_view text) {
    const auto fields = split(text, ":");
    if (namesUserInfo(fields)) return {fields[1], {}};
    if (!VERIFY(fields.size() == 1)) return {};
    return {{}, fields[0]};
}

void utility::createAttributeDict(AttributeMap& map, const engine::XmlAttributes& attributes) {
    for (const auto& [name, value] : attributes)
        map.emplace(name, value);
}

// A missing name reads as an empty text, so the typed lookups below cannot tell the two apart:
// numbers become 0, a bool false, points and sizes zeros.
std::string utility::valueForKey(std::string_view name, const AttributeMap& map) {
    const auto found = map.find(name);
    return found == map.end() ? std::string() : found->second;
}

int utility::valueForInt(std::string_view name, const AttributeMap& map) {
    return parseInt(valueForKey(name, map));
}

float utility::valueForFloat(std::string_view name, const AttributeMap& map) {
    return parseFloat(valueForKey(name, map));
}

bool utility::valueForBool(std::string_view name, const AttributeMap& map) {
    return parseBool(valueForKey(name, map));
}

engine::Point utility::valueForPoint(std::string_view name, const AttributeMap& map) {
    return parsePoint(valueForKey(name, map));
}

engine::Size utility::valueForSize(std::string_view name, const AttributeMap& map) {
    return parseSize(valueForKey(name, map));
}

engine::Rect utility::valueForRect(std::string_view name, const AttributeMap& map) {
    return parseRect(valueForKey(name, map));
}

RandFloat utility::valueForRandFloat(std::string_view name, const AttributeMap& map) {
    return parseRandFloat(valueForKey(name, map));
}

RandPos utility::valueForRandPos(std::string_view name, const AttributeMap& map) {
    return parseRandPos(valueForKey(name, map));
}

UserString utility::valueForUserString(std::string_view name, const AttributeMap& map) {
    return parseUserString(valueForKey(name, map));
}

// A missing or empty value is reported by the check, but the filling still runs and sets all four
// values to 0.
void utility::valueForInt4(std::span<int, 4> values, std::string_view name, const AttributeMap& map) {
    const auto fields = split(valueForKey(name, map), ":");
    VERIFY(!fields.empty());
    fillWithInts(values, fields);
}

// Reads whole numbers like valueForInt4 and then converts them, but accepts a missing value
// without a check.
void utility::valueForFloat4(std::span<float, 4> values, std::string_view name, const AttributeMap& map) {
    fillWithInts(values, split(valueForKey(name, map), ":"));
}

// The value comes first in the message, which is why parseChannels passes a description that
// begins with a blank.
void utility::AssertWithDes(bool condition, std::string_view value, std::string_view description) {
    VERIFY(condition, toString(value, description));
}
