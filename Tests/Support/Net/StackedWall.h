// Cards as people write them, and walls that deal what a test needs.
#pragma once

#include "StandIn/Mahjong/Wall.h"
#include "StandIn/Room/Dealer.h"

#include <string_view>

/// "123d 55c 9b 17h" is 1, 2 and 3 of dots, two 5 of characters, 9 of bamboo, and the first and the last honour.
std::vector<BYTE> cardsOf(std::string_view text);

/// Deals these hands of thirteen, and then has only these cards to draw.
standin::Wall stackedWall(const standin::ByChair<std::string_view>& hands, std::string_view draws);
