// Internal checks. A failed one is written to the log and the program goes on; the caller decides what to skip:
//
//     if (!VERIFY(node, "node error")) return;
#pragma once

#include <string_view>

namespace engine {

/// The log tag of the line that says where a check failed.
inline constexpr std::string_view kAssertionTag = "assert";

void reportFailedCheck(const char* file, const char* function, int line, std::string_view message = {});

namespace detail {
/// Lets VERIFY stand as a statement without a warning about its unused value.
constexpr bool discardable(bool held) {
    return held;
}
} // namespace detail

} // namespace engine

/// Reports a failed check here, with an optional message.
#define FAIL_CHECK(...) ::engine::reportFailedCheck(__FILE__, __func__, __LINE__ __VA_OPT__(, ) __VA_ARGS__)

/// VERIFY(condition) or VERIFY(condition, message): whether the condition holds. The message is built only if not.
#define VERIFY(...) VERIFY_WITH_MESSAGE(__VA_ARGS__, {}, )
#define VERIFY_WITH_MESSAGE(condition, message, ...)                                                                   \
    ::engine::detail::discardable(static_cast<bool>(condition) || (FAIL_CHECK(message), false))
