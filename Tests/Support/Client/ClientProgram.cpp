/*
 * Sends a command to the client process as one line and takes the next line of its output as the
 * answer. The servers run in the test's own process, so the wait for an answer also has to keep
 * their loop turning.
 */
#include "Tests/Support/Client/ClientProgram.h"

#include "Tests/Support/LogCapture.h"

#include <algorithm>
#include <csignal>
#include <stdexcept>

ClientProgram::ClientProgram(standin::Servers& servers, const std::string& config, const std::string& profile,
                             const std::string& user)
    : m_servers(servers), m_process("mahjong-drive", {"--config", config, "--profile", profile, "--user", user},
                                    {{"DBUS_SESSION_BUS_ADDRESS", "disabled:"}}) {}

ClientProgram::~ClientProgram() {
    kill();
}

std::string ClientProgram::answer(const std::string& command) {
    m_process.writeLine(command);
    const auto deadline = std::chrono::steady_clock::now() + ChildProcess::kPatience;
    while (std::chrono::steady_clock::now() < deadline && m_process.isRunning()) {
        // The client may need the servers before it can answer, so reading waits only 1 ms between
        // polls of their loop.
        m_servers.loop().poll();
        if (auto line = m_process.readLine(std::chrono::milliseconds(1))) return *line;
    }
    throw std::runtime_error(command + ": no answer" + endOfLog("the client", clientLog()));
}

void ClientProgram::kill() {
    // Waits until the process is gone, so that another can be started on the same profile.
    m_process.signal(SIGKILL);
    m_process.finish();
}

std::vector<std::string> ClientProgram::errors() const {
    std::vector<std::string> lines = clientLog();
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("E/"); });
    return lines;
}
