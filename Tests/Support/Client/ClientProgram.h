// `mahjong-drive` in a process of its own, against the stand-in of the test, which runs while the client is waited
// for. Unlike the client inside the test, it can be killed and started again on the same profile.
#pragma once

#include "StandIn/Servers.h"
#include "Tests/Support/ChildProcess.h"
#include "Tests/Support/SteeredClient.h"

class ClientProgram final : public SteeredClient {
public:
    /// The user is who WeChat signs in.
    ClientProgram(standin::Servers& servers, const std::string& config, const std::string& profile,
                  const std::string& user = "小明");
    ~ClientProgram() override;

    std::string answer(const std::string& command) override;

    /// As the system does to an application that it needs the memory of: at once, with no word to anyone.
    void kill();

    /// The lines of its log that tell of a failed check or of a missing asset.
    std::vector<std::string> errors() const;

private:
    std::vector<std::string> clientLog() const override { return m_process.logLines(); }

    standin::Servers& m_servers;
    ChildProcess m_process;
};
