/*
 * Keeps named text values in a map that mirrors one JSON object, and writes the whole object again
 * after each change. Every getter and setter goes through values(), which loads the file anew when
 * the writable directory differs from the one last loaded. Numbers and flags are stored as text:
 * the typed getters parse what text() returns, and the typed setters pass their formatted value to
 * setText(). Two states hold back a save: having no directory, and having found a file that could
 * not be read.
 */
#include "Engine/Storage/Settings.h"

#include "Engine/Base/Log.h"
#include "Engine/Storage/Files.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <utility>

namespace engine {
namespace {

constexpr const char* kFileName = "settings.json";
constexpr std::string_view kTrue = "true";
constexpr std::string_view kFalse = "false";

template <class Number>
Number parse(std::string_view text, Number fallback) {
    Number value{};
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text has to be the number: "12" gives 12, while "12px", the empty text and a value
    // out of range give the fallback. The last test also turns away "inf" and "nan", which
    // from_chars reads as floats.
    return result.ec == std::errc{} && result.ptr == end && std::isfinite(value) ? value : fallback;
}

std::string textOf(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

/// Anything at all, a dangling link included.
bool isTaken(const std::string& path) {
    std::error_code error;
    // Looks at the link itself and not at its target. A path that cannot be examined has another
    // type than not_found, so it counts as taken.
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

} // namespace

Settings& Settings::instance() {
    static auto* const settings = new Settings;
    return *settings;
}

std::string Settings::text(std::string_view key, std::string_view fallback) {
    const auto found = values().find(key);
    return found == m_values.end() ? std::string(fallback) : found->second;
}

int Settings::integer(std::string_view key, int fallback) {
    return parse(text(key), fallback);
}

float Settings::real(std::string_view key, float fallback) {
    return parse(text(key), fallback);
}

bool Settings::flag(std::string_view key, bool fallback) {
    const std::string value = text(key);
    // Any text but the two words gives the fallback, and so does an absent key, which text()
    // answers as empty.
    return value == kTrue || (value != kFalse && fallback);
}

void Settings::setText(std::string_view key, std::string_view value) {
    const auto [entry, added] = values().try_emplace(std::string(key));
    // A new key is saved even when its value is empty, which equals the entry just made; only an
    // old key with the same value skips the write.
    if (!added && entry->second == value) return;
    entry->second = value;
    save();
}

void Settings::setInteger(std::string_view key, int value) {
    setText(key, std::to_string(value));
}

void Settings::setReal(std::string_view key, float value) {
    std::array<char, 32> digits{};
    setText(key, {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr});
}

void Settings::setFlag(std::string_view key, bool value) {
    setText(key, value ? kTrue : kFalse);
}

void Settings::remove(std::string_view key) {
    if (values().erase(std::string(key)) > 0) save();
}

Settings::Values& Settings::values() {
    if (m_directory != Files::instance().writableDirectory()) {
        m_directory = Files::instance().writableDirectory();
        load();
    }
    return m_values;
}

void Settings::load() {
    m_values.clear();
    m_keptAsFound = false;
    const std::string path = m_directory + kFileName;
    const auto json = Files::instance().read(path);
    if (!json) {
        // What cannot be read now may hold the player's settings still, once its fault is mended.
        m_keptAsFound = isTaken(path);
        if (m_keptAsFound)
            logError("Cannot read the settings in %s; they are left as they are in this run", path.c_str());
        return;
    }

    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(json->data(), json->size());
    if (document.HasParseError() || !document.IsObject()) {
        logError("The settings in %s are damaged; starting without them", path.c_str());
        return;
    }
    // Members that are not strings are passed over, so the next save drops them from the file.
    for (const auto& member : std::as_const(document).GetObject())
        if (member.value.IsString()) m_values[textOf(member.name)] = textOf(member.value);
}

void Settings::save() const {
    if (m_directory.empty() || m_keptAsFound) return;
    rapidjson::StringBuffer json;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(json);
    writer.StartObject();
    for (const auto& [key, value] : m_values) {
        writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    }
    writer.EndObject();

    const std::string path = m_directory + kFileName;
    if (!Files::write(path, {json.GetString(), json.GetSize()}))
        logError("Cannot write the settings to %s", path.c_str());
}

} // namespace engine
