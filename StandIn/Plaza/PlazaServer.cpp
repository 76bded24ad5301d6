/*
 * Hands its Listener a factory that makes a PlazaSession per connection; they share one State,
 * which must outlive the server.
 */
#include "StandIn/Plaza/PlazaServer.h"

#include "StandIn/Plaza/PlazaSession.h"

namespace standin {

PlazaServer::PlazaServer(EventLoop& loop, const CipherConstants& cipher, State& state)
    : Listener(loop, cipher,
               [&state](Connection& connection) { return std::make_unique<PlazaSession>(connection, state); }) {}

} // namespace standin
