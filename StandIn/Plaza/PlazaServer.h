// The plaza server: logon and the server list, profiles, notices, battle records and room cards.
#pragma once

#include "StandIn/Net/Listener.h"
#include "StandIn/State.h"

namespace standin {

class PlazaServer : public Listener {
public:
    PlazaServer(EventLoop& loop, const CipherConstants& cipher, State& state);
};

} // namespace standin
