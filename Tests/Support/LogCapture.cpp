/*
 * Replaces the log sink for the object's lifetime, keeps copies of what arrives and puts the
 * former sink back at the end. One lock covers the sink, the readers and clearing, so other
 * threads may log while a test looks at the results. The lines still held go to stderr at the end,
 * and only when the test has failed.
 */
#include "Tests/Support/LogCapture.h"

#include "Engine/Base/Check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

LogCapture::LogCapture() {
    m_previous = engine::setLogSink([this](engine::LogLevel level, std::string_view tag, std::string_view line) {
        const std::scoped_lock lock(m_mutex);
        m_lines.emplace_back(line);
        if (level == engine::LogLevel::Error) m_errors.emplace_back(line);
        if (level == engine::LogLevel::Warning) m_warnings.emplace_back(line);
        // Counted by tag whatever the level, so a failed check logged as an error is in both
        // tallies.
        if (tag == engine::kAssertionTag) ++m_failedChecks;
    });
}

LogCapture::~LogCapture() {
    // Put back first, since the installed sink holds `this` and must not be called once the
    // members are gone.
    engine::setLogSink(std::move(m_previous));
    if (!testing::Test::HasFailure()) return;
    for (const std::string& line : m_lines)
        std::cerr << "log: " << line << '\n';
}

std::vector<std::string> LogCapture::lines() const {
    const std::scoped_lock lock(m_mutex);
    return m_lines;
}

std::vector<std::string> LogCapture::errors() const {
    const std::scoped_lock lock(m_mutex);
    return m_errors;
}

std::vector<std::string> LogCapture::warnings() const {
    const std::scoped_lock lock(m_mutex);
    return m_warnings;
}

int LogCapture::failedChecks() const {
    const std::scoped_lock lock(m_mutex);
    return m_failedChecks;
}

int LogCapture::count(std::string_view text) const {
    const std::scoped_lock lock(m_mutex);
    return static_cast<int>(
        std::ranges::count_if(m_lines, [text](const std::string& line) { return line.find(text) != line.npos; }));
}

void LogCapture::clear() {
    const std::scoped_lock lock(m_mutex);
    m_lines.clear();
    m_errors.clear();
    m_warnings.clear();
    m_failedChecks = 0;
}

std::string endOfLog(const std::string& owner, const std::vector<std::string>& lines) {
    constexpr std::size_t kLineCount = 80;
    std::string text = "\nThe log of " + owner + " ends:";
    // The minimum keeps the unsigned subtraction from wrapping: 100 lines start at index 20, 30
    // lines at 0.
    for (std::size_t i = lines.size() - std::min(lines.size(), kLineCount); i < lines.size(); ++i)
        text += "\n  " + lines[i];
    return text;
}
