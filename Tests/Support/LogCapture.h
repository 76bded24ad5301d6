// Collects what is logged while it exists.
#pragma once

#include "Engine/Base/Log.h"

#include <mutex>
#include <string>
#include <vector>

class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    std::vector<std::string> lines() const;
    /// Failed checks, missing files and whatever else a healthy run does not log.
    std::vector<std::string> errors() const;
    /// What a peer did that it should not have, and the client dealt with.
    std::vector<std::string> warnings() const;
    int failedChecks() const;
    /// The number of lines that contain the text.
    int count(std::string_view text) const;
    bool contains(std::string_view text) const { return count(text) > 0; }
    void clear();

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    std::vector<std::string> m_errors;
    std::vector<std::string> m_warnings;
    int m_failedChecks = 0;
    engine::LogSink m_previous;
};

/// The last lines of a log, to go with a failure.
std::string endOfLog(const std::string& owner, const std::vector<std::string>& lines);
