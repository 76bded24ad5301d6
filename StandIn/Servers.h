// Everything that a client talks to, on the loopback address. It runs as a program, or inside a test that polls it.
#pragma once

#include "GameLib/Platform/Deployment.h"
#include "StandIn/Options.h"
#include "StandIn/Plaza/PlazaServer.h"
#include "StandIn/Room/RoomServer.h"
#include "StandIn/Web/WebServices.h"

namespace standin {

class Servers {
public:
    /// All servers listen when this returns. Throws when one cannot.
    explicit Servers(const Options& options = {});
    ~Servers();

    /// What a client needs to reach them.
    const Deployment& deployment() const { return m_deployment; }
    EventLoop& loop() { return m_loop; }
    State& state() { return m_state; }
    PlazaServer& plaza() { return m_plaza; }
    /// One for each game of the options, in their order.
    const std::vector<std::unique_ptr<RoomServer>>& roomServers() const { return m_roomServers; }
    const WebServices& web() const { return m_web; }

private:
    Options m_options;
    Deployment m_deployment;
    EventLoop m_loop;
    State m_state;
    WebServices m_web;
    PlazaServer m_plaza;
    std::vector<std::unique_ptr<RoomServer>> m_roomServers;
};

} // namespace standin
