/*
 * Formats messages into a fixed buffer and passes them, through logLine(), to the sink or to
 * standard error. One mutex guards the sink and is held while a line is written, so lines from
 * several threads come out whole and one at a time.
 */
#include "Engine/Base/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view kDefaultTag = "game";

struct Destination {
    std::mutex mutex;
    LogSink sink;
};

Destination& destination() {
    // Never destroyed: a worker thread may still log while the process exits.
    static auto* const instance = new Destination;
    return *instance;
}

void writeToStandardError(LogLevel level, std::string_view tag, std::string_view line) {
    // Indexed by the level's value, so the order must match LogLevel.
    constexpr std::string_view kPrefixes[] = {"D/", "I/", "W/", "E/"};
    std::string text(kPrefixes[static_cast<std::size_t>(level)]);
    text.append(tag).append(": ").append(line).push_back('\n');
    // The line goes out in a single write, so that its parts are not separated by other output.
    std::fwrite(text.data(), 1, text.size(), stderr);
}

[[gnu::format(printf, 2, 0)]] void logFormatted(LogLevel level, const char* format, va_list arguments) {
    char line[4096];
    const int length = std::vsnprintf(line, sizeof line, format, arguments);
    if (length < 0) return;
    // vsnprintf returns the length the full text would have had. A message of 5000 characters is
    // cut to the 4095 that the buffer holds beside its terminator.
    logLine(level, kDefaultTag, {line, std::min(static_cast<std::size_t>(length), sizeof line - 1)});
}

} // namespace

LogSink setLogSink(LogSink sink) {
    const std::scoped_lock lock(destination().mutex);
    // Since sinks run under this same lock, no thread is still inside the old sink once this
    // returns.
    return std::exchange(destination().sink, std::move(sink));
}

void logLine(LogLevel level, std::string_view tag, std::string_view line) {
    if (line.ends_with('\n')) line.remove_suffix(1);
    // The mutex is not recursive, so a sink must neither log nor call setLogSink().
    const std::scoped_lock lock(destination().mutex);
    if (destination().sink)
        destination().sink(level, tag, line);
    else
        writeToStandardError(level, tag, line);
}

void logInfo(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    logFormatted(LogLevel::Info, format, arguments);
    va_end(arguments);
}

void logWarning(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    logFormatted(LogLevel::Warning, format, arguments);
    va_end(arguments);
}

void logError(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    logFormatted(LogLevel::Error, format, arguments);
    va_end(arguments);
}

} // namespace engine
