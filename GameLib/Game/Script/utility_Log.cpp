/*
 * Formats messages and hands them to the engine's info log, passing them as an argument of "%s" so
 * that percent signs in them are not read as conversions.
 */
#include "Engine/Base/Log.h"
#include "GameLib/Game/Script/utility.h"

#include <array>
#include <cstdarg>
#include <cstdio>

void utility::log(const char* format, ...) {
    // A longer message is cut to 1020 characters, as vsnprintf keeps room for the terminator.
    std::array<char, 1021> line{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line.data(), line.size(), format, arguments);
    va_end(arguments);
    engine::logInfo("%s", line.data());
}

void NetLog::Log(std::string_view text) {
    engine::logInfo("%s", std::string(text).c_str());
}
