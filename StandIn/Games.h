// The games that the stand-in has dealers for.
#pragma once

#include "StandIn/Room/Dealer.h"

namespace standin {

std::vector<GameKind> allGames();

} // namespace standin
