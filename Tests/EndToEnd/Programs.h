// The real programs, as an end-to-end test runs them:
//
//     StandInServers servers;
//     DrivenClient client(servers.configFile());
//     client.run("wait Button_Start");
//     client.run("tap Button_Start");
//
// Whatever a test asserts besides, it fails when either program logs an error or does not exit cleanly.
#pragma once

#include "Tests/EndToEnd/WidgetTree.h"
#include "Tests/Support/ChildProcess.h"

class WatchedProgram {
public:
    std::vector<std::string> logLines() const { return m_process.logLines(); }
    /// The error lines since the last call. Those that a test takes do not fail it.
    std::vector<std::string> takeErrors();

protected:
    WatchedProgram(const std::string& program, const std::vector<std::string>& arguments);
    ~WatchedProgram();

    /// The end of the log, to go with a failure.
    std::string lastWords() const;

    ChildProcess m_process;

private:
    std::string m_program;
    std::size_t m_linesSeen = 0;
};

/// `mahjong-standin`, on free ports. It listens once it has been constructed.
class StandInServers : private TempDirectory, public WatchedProgram {
public:
    explicit StandInServers(const std::vector<std::string>& options = {"--seed", "1", "--pace", "0"});
    ~StandInServers() { stop(); }

    std::string configFile() const;
    void stop();
};

/// `mahjong-drive`, with an empty profile unless the options name one.
class DrivenClient : private TempDirectory, public WatchedProgram {
public:
    explicit DrivenClient(const std::string& configFile, const std::vector<std::string>& options = {});

    /// The driver's answer as it stands. Throws when there is none, which ends the test.
    std::string answer(const std::string& command);
    /// The value of an answer that is "ok". Throws for any other.
    std::string run(const std::string& command);

    bool shows(const std::string& name) { return answer("wait " + name + " 0") == "ok"; }
    std::string text(const std::string& name) { return run("text " + name); }
    WidgetTree tree(const std::string& name = {}) { return WidgetTree::parse(run("tree " + name)); }

    /// Runs frames in real time, as `wait` does, until the condition holds. False when the game time runs out first.
    bool runUntil(const std::function<bool()>& condition, float seconds = 30);
    /// Whether the client has ended by itself, or soon does.
    bool exits();
};
