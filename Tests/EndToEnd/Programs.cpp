#include "Tests/EndToEnd/Programs.h"

#include "Tests/Support/LogCapture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

namespace {

constexpr const char* kConfigName = "config.json";

/// Keeps the tests away from the keyring of whoever runs them.
const ChildProcess::Environment kNoSessionBus{{"DBUS_SESSION_BUS_ADDRESS", "disabled:"}};

// A value that the caller gave stays: the option is added only when its name is absent.
std::vector<std::string> withOption(std::vector<std::string> options, const std::string& name,
                                    const std::string& value) {
    if (std::ranges::find(options, name) == options.end()) options.insert(options.end(), {name, value});
    return options;
}

} // namespace

WatchedProgram::WatchedProgram(const std::string& program, const std::vector<std::string>& arguments)
    : m_process(program, arguments, kNoSessionBus), m_program(program) {}

WatchedProgram::~WatchedProgram() {
    // The process has to end first, so that errors logged while it shuts down are still among
    // those taken next.
    EXPECT_EQ(m_process.finish(), 0) << lastWords();
    EXPECT_THAT(takeErrors(), testing::IsEmpty()) << "in the log of " << m_program;
}

std::vector<std::string> WatchedProgram::takeErrors() {
    const std::vector<std::string> lines = logLines();
    std::vector<std::string> errors;
    // The count moves on past harmless lines too, so no line is looked at twice.
    for (; m_linesSeen < lines.size(); ++m_linesSeen)
        if (lines[m_linesSeen].starts_with("E/")) errors.push_back(lines[m_linesSeen]);
    return errors;
}

std::string WatchedProgram::lastWords() const {
    return endOfLog(m_program, logLines());
}

StandInServers::StandInServers(const std::vector<std::string>& options)
    : WatchedProgram("mahjong-standin", withOption(options, "--write-config", path(kConfigName))) {
    const auto isListening = [this] { return std::filesystem::exists(configFile()); };
    // The wait also ends when the process dies, so a failed start is reported at once with the end
    // of its log.
    eventually([&] { return isListening() || !m_process.isRunning(); });
    if (!isListening()) throw std::runtime_error("the stand-in did not start" + lastWords());
}

std::string StandInServers::configFile() const {
    return path(kConfigName);
}

void StandInServers::stop() {
    m_process.signal(SIGTERM);
    m_process.finish();
}

DrivenClient::DrivenClient(const std::string& configFile, const std::vector<std::string>& options,
                           const std::string& program)
    : WatchedProgram(program, withOption(withOption(options, "--config", configFile), "--profile", path())) {}

std::string DrivenClient::answer(const std::string& command) {
    m_process.writeLine(command);
    auto line = m_process.readLine();
    if (!line) throw std::runtime_error(command + ": no answer" + lastWords());
    return std::move(*line);
}

bool DrivenClient::exits() {
    return eventually([this] { return !m_process.isRunning(); });
}
