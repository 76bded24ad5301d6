// The engine's log: one line per call, to standard error unless a sink takes it. Any thread may write.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogLevel level, std::string_view tag, std::string_view line)>;

/// Replaces the destination of all lines and returns the one before. An empty sink means standard error.
LogSink setLogSink(LogSink sink);

/// Writes the text as it is, less a final line feed.
void logLine(LogLevel level, std::string_view tag, std::string_view line);

[[gnu::format(printf, 1, 2)]] void logInfo(const char* format, ...);

/// For what a peer should not have done, and the program has dealt with: a message that it did not expect.
[[gnu::format(printf, 1, 2)]] void logWarning(const char* format, ...);

/// For what a healthy run never meets, such as a file that is missing or damaged.
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);

} // namespace engine
