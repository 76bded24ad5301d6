/*
 * Logs a failed check as its message, if there is one, and then its place under the assertion tag,
 * cut to 511 characters.
 */
#include "Engine/Base/Check.h"

#include "Engine/Base/Log.h"

#include <cstdio>
#include <string>

namespace engine {

void reportFailedCheck(const char* file, const char* function, int line, std::string_view message) {
    if (!message.empty()) logInfo("Assert failed: %s", std::string(message).c_str());

    char place[512];
    std::snprintf(place, sizeof place, "%s function:%s line:%d", file, function, line);
    logLine(LogLevel::Error, kAssertionTag, place);
}

} // namespace engine
