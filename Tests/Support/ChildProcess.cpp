/*
 * Starts a program with one socket as both its input and output and a log file as its standard
 * error, then talks to it line by line. The constructor prepares everything before the fork, and
 * the child only rewires its descriptors and executes. Reading keeps unfinished text between
 * calls. The exit status is collected once, in isRunning, on which signalling and finishing both
 * rely.
 */
#include "Tests/Support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Added to a signal's number, as shells do: SIGKILL, which is 9, gives 137.
constexpr int kSignalStatus = 128;
constexpr int kCannotExecuteStatus = 127;
constexpr const char* kLogName = "log";

int checked(int result, const char* call) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), call);
    return result;
}

// Copies the test's environment without the names that are to be added, so that no name appears
// twice with two values.
std::vector<std::string> environmentWith(const ChildProcess::Environment& additions) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        if (!additions.contains(text.substr(0, text.find('=')))) entries.push_back(text);
    }
    for (const auto& [name, value] : additions)
        entries.emplace_back(name).append("=").append(value);
    return entries;
}

// The vector is one longer than the texts, and its last pointer stays null, as execve needs to
// find the end. The pointers lead into the texts, which must outlive them unchanged.
std::vector<char*> nullTerminated(std::vector<std::string>& texts) {
    std::vector<char*> pointers(texts.size() + 1);
    std::ranges::transform(texts, pointers.begin(), [](std::string& text) { return text.data(); });
    return pointers;
}

} // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const Environment& environment) {
    // The path comes from the running executable, so the test's working directory does not matter.
    std::vector<std::string> words{std::filesystem::read_symlink("/proc/self/exe").parent_path() / program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // A program that is killed cannot remove its temporary files, so they go where this object removes them.
    Environment additions = environment;
    // A TMPDIR given by the caller is kept, as try_emplace does not overwrite.
    additions.try_emplace("TMPDIR", m_scratch.path());
    std::vector<std::string> variables = environmentWith(additions);
    const std::vector<char*> argv = nullTerminated(words);
    const std::vector<char*> envp = nullTerminated(variables);

    // A socket and not a pipe, so that writing to a program that has died raises no signal.
    std::array<int, 2> ends{};
    // Close-on-exec keeps these descriptors out of the program; the copies that dup2 makes lack
    // the flag and stay open as its standard streams.
    checked(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()), "socketpair");
    const int log = checked(::open(m_scratch.path(kLogName).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600), "open");

    m_id = checked(::fork(), "fork");
    // The child makes only plain system calls, since another thread may have held a lock, such as
    // the allocator's, at the fork. The kernel kills it when the thread that forked it ends.
    // execve returns only on failure, and _exit then leaves without running the test's exit
    // handlers.
    if (m_id == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::dup2(ends[1], STDIN_FILENO);
        ::dup2(ends[1], STDOUT_FILENO);
        ::dup2(log, STDERR_FILENO);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(kCannotExecuteStatus);
    }
    // The parent gives up the child's end; while it held that end open, reading would not see the
    // output end.
    m_socket = ends[0];
    ::close(ends[1]);
    ::close(log);
}

ChildProcess::~ChildProcess() {
    // Killing first spares finish the wait for a willing exit; finish then collects the status, so
    // no zombie is left.
    signal(SIGKILL);
    finish();
    ::close(m_socket);
}

void ChildProcess::writeLine(const std::string& line) const {
    const std::string bytes = line + '\n';
    ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::optional<std::string> ChildProcess::readLine(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    // A line already received is returned without looking at the time. Part of a line stays in
    // m_unread when time runs out, and a later call completes it.
    while (m_unread.find('\n') == std::string::npos) {
        // Rounding up makes 0.4 ms left a wait of 1 ms, not a timeout of zero.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd readable{m_socket, POLLIN, 0};
        if (left <= 0 || ::poll(&readable, 1, static_cast<int>(left)) <= 0) return std::nullopt;

        std::array<char, 16384> buffer{};
        const ssize_t count = ::read(m_socket, buffer.data(), buffer.size());
        if (count <= 0) return std::nullopt;
        m_unread.append(buffer.data(), static_cast<std::size_t>(count));
    }
    std::string line = m_unread.substr(0, m_unread.find('\n'));
    m_unread.erase(0, line.size() + 1);
    return line;
}

std::vector<std::string> ChildProcess::logLines() const {
    std::vector<std::string> lines;
    std::ifstream log(m_scratch.path(kLogName));
    for (std::string line; std::getline(log, line);)
        lines.push_back(line);
    return lines;
}

bool ChildProcess::isRunning() {
    // A child can be waited for only once, so the status is kept and waitpid is not called again.
    if (int status = 0; !m_status && ::waitpid(m_id, &status, WNOHANG) == m_id)
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalStatus + WTERMSIG(status);
    return !m_status;
}

void ChildProcess::signal(int number) {
    // Until its status is collected, the id cannot pass to another process, so the signal can only
    // reach this child.
    if (isRunning()) ::kill(m_id, number);
}

int ChildProcess::finish() {
    ::shutdown(m_socket, SHUT_WR);
    const auto hasExited = [this] { return !isRunning(); };
    // The program gets kPatience to leave by itself once its input has ended, and the same again
    // after being killed.
    if (!eventually(hasExited)) {
        signal(SIGKILL);
        eventually(hasExited);
    }
    return m_status.value_or(kSignalStatus + SIGKILL);
}

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = Clock::now() + ChildProcess::kPatience;
    while (!condition()) {
        // The condition is tested before the clock, so it is tried at least once.
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}
