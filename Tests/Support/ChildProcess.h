// One of the project's programs, run by a test. It does not outlive the test, even one that crashes.
#pragma once

#include "Tests/Support/TempDirectory.h"

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class ChildProcess {
public:
    using Environment = std::map<std::string, std::string>;

    /// Generous, since the machine may be busy with other tests.
    static constexpr std::chrono::seconds kPatience{120};

    /// The program is named as it lies beside the test's own executable. The environment adds to the test's.
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                 const Environment& environment = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    void writeLine(const std::string& line) const;
    /// None when the output ends or the time runs out first.
    std::optional<std::string> readLine(std::chrono::milliseconds timeout = kPatience);
    /// What it has written to standard error so far.
    std::vector<std::string> logLines() const;

    /// Its process id.
    int id() const { return m_id; }
    bool isRunning();
    void signal(int number);
    /// Ends its input and waits for the exit status: 128 and up for a signal, as for one that had to be killed.
    int finish();

private:
    TempDirectory m_scratch;
    int m_id = 0;
    int m_socket = -1; ///< Its standard input and output.
    std::string m_unread;
    std::optional<int> m_status;
};

/// Whether the condition came to hold within ChildProcess::kPatience.
bool eventually(const std::function<bool()>& condition);
