// The three players who fill the seats that are not kept for people.
#pragma once

#include "StandIn/State.h"

namespace standin {

class WebServices;

/// Gives them accounts, so that the plaza can answer for them as for anyone.
std::vector<Account*> addBots(State& state, const WebServices& web);

} // namespace standin
