// What belongs together on either game's table, for telling which of its boxes may not meet. Both tables build their
// seats, dial and wall from the same templates; each game adds the groups of its own buttons and panels.
#pragma once

#include "Tests/Support/ScreenOverlaps.h"

/// The four seats (hand with melds, discards, head with its marks and score, hints), the dial, the dice and the wall.
ScreenLayout tableSeatsLayout();
