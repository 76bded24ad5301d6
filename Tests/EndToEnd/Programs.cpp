#include "Tests/EndToEnd/Programs.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <thread>

namespace {

constexpr const char* kConfigName = "config.json";

/// Keeps the tests away from the keyring of whoever runs them.
const ChildProcess::Environment kNoSessionBus{{"DBUS_SESSION_BUS_ADDRESS", "disabled:"}};

std::vector<std::string> withOption(std::vector<std::string> options, const std::string& name,
                                    const std::string& value) {
    if (std::ranges::find(options, name) == options.end()) options.insert(options.end(), {name, value});
    return options;
}

} // namespace

WatchedProgram::WatchedProgram(const std::string& program, const std::vector<std::string>& arguments)
    : m_process(program, arguments, kNoSessionBus), m_program(program) {}

WatchedProgram::~WatchedProgram() {
    EXPECT_EQ(m_process.finish(), 0) << lastWords();
    EXPECT_THAT(takeErrors(), testing::IsEmpty()) << "in the log of " << m_program;
}

std::vector<std::string> WatchedProgram::takeErrors() {
    const std::vector<std::string> lines = logLines();
    std::vector<std::string> errors;
    for (; m_linesSeen < lines.size(); ++m_linesSeen)
        if (lines[m_linesSeen].starts_with("E/")) errors.push_back(lines[m_linesSeen]);
    return errors;
}

std::string WatchedProgram::lastWords() const {
    constexpr std::size_t kLineCount = 80;
    const std::vector<std::string> lines = logLines();
    std::string text = "\nThe log of " + m_program + " ends:";
    for (std::size_t i = lines.size() - std::min(lines.size(), kLineCount); i < lines.size(); ++i)
        text += "\n  " + lines[i];
    return text;
}

StandInServers::StandInServers(const std::vector<std::string>& options)
    : WatchedProgram("mahjong-standin", withOption(options, "--write-config", path(kConfigName))) {
    const auto isListening = [this] { return std::filesystem::exists(configFile()); };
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

DrivenClient::DrivenClient(const std::string& configFile, const std::vector<std::string>& options)
    : WatchedProgram("mahjong-drive", withOption(withOption(options, "--config", configFile), "--profile", path())) {}

std::string DrivenClient::answer(const std::string& command) {
    m_process.writeLine(command);
    auto line = m_process.readLine();
    if (!line) throw std::runtime_error(command + ": no answer" + lastWords());
    return std::move(*line);
}

std::string DrivenClient::run(const std::string& command) {
    constexpr std::string_view kOkWithValue = "ok ";
    const std::string line = answer(command);
    if (line.starts_with(kOkWithValue)) return line.substr(kOkWithValue.size());
    if (line != "ok") throw std::runtime_error(command + ": " + line + lastWords());
    return {};
}

bool DrivenClient::runUntil(const std::function<bool()>& condition, float seconds) {
    constexpr std::chrono::duration<float> kFrameTime(1.0F / 60);
    for (auto framesLeft = std::lround(seconds / kFrameTime.count()); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        const auto start = std::chrono::steady_clock::now();
        run("frames 1");
        std::this_thread::sleep_for(kFrameTime - (std::chrono::steady_clock::now() - start));
    }
    return true;
}

bool DrivenClient::exits() {
    return eventually([this] { return !m_process.isRunning(); });
}
