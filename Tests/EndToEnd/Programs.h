// The real programs, as an end-to-end test runs them:
//
//     StandInServers servers;
//     DrivenClient client(servers.configFile());
//     client.signIn();
//     client.run("tap Button_HomeHead");
//
// Whatever a test asserts besides, it fails when either program logs an error or does not exit cleanly.
#pragma once

#include "Tests/Support/ChildProcess.h"
#include "Tests/Support/SteeredClient.h"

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

/// `mahjong-drive`, or a copy of it, with an empty profile unless the options name one.
class DrivenClient : private TempDirectory, public WatchedProgram, public SteeredClient {
public:
    explicit DrivenClient(const std::string& configFile, const std::vector<std::string>& options = {},
                          const std::string& program = "mahjong-drive");

    /// Throws when there is none, which ends the test.
    std::string answer(const std::string& command) override;
    /// Whether the client has ended by itself, or soon does.
    bool exits();

private:
    std::vector<std::string> clientLog() const override { return logLines(); }
};
