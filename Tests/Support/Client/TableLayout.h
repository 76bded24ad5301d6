// What belongs together on either game's table, for telling which of its boxes may not meet. Both tables build their
// seats, dial and wall from the same templates; each game adds the groups of its own buttons and panels.
#pragma once

#include "Tests/Support/ScreenOverlaps.h"
#include "Tests/Support/SteeredClient.h"

/// The four seats (hand with melds, discards, head with its marks and score, hints), the dial, the dice and the wall.
ScreenLayout tableSeatsLayout();

/// Fails the test, naming the phase, where boxes of the client's screen meet. With the variable LAYOUT_SHOTS set to a
/// directory, also saves a shot of the phase there, named after the table and the phase, to be looked at.
void expectNothingMeets(SteeredClient& client, const ScreenLayout& layout, std::string_view table,
                        const std::string& phase);
