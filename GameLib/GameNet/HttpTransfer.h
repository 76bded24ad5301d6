// The blocking part of an HTTP exchange, as a worker thread runs it.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>

class HttpResponseEx;

/// A transfer fails when the reply's body, or its header, grows beyond this. Other players choose some addresses.
inline constexpr std::size_t kMaxHttpReplySize = std::size_t{4} << 20;

/// Taken on the main thread when a request is sent, so that a worker reads nothing that may change.
struct HttpSettings {
    int connectTimeout = 0;                       ///< Seconds.
    int readTimeout = 0;                          ///< Seconds, for the whole transfer.
    std::string caFile;                           ///< Empty for the system's certificate authorities.
    std::string cookieFile;                       ///< Empty for no cookies.
    std::string directHosts;                      ///< Hosts that are not reached through a proxy, joined by ",".
    const std::atomic<bool>* abandoned = nullptr; ///< Once set, the transfer fails within about a second.
};

/// Before the first transfer, on the main thread.
void startHttpLibrary();

/// Carries out the response's request and fills the response in. Touches no reference count.
void runHttpTransfer(HttpResponseEx& response, const HttpSettings& settings);
