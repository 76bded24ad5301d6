// A player in a hurry at either table, over a slow link: he taps a tile twice, which discards it, and at once taps
// another tile, before the table has had the server's word that the first has gone. A relay between the client and the
// room sees what the client sends.
#pragma once

#include "Tests/Support/Net/FaultyRelay.h"
#include "Tests/Support/SteeredClient.h"

/// Taps the tile of that card twice, then another tile of the hand that may be played twice, then the first again.
/// False when the hand on the screen has no tile of that card.
bool tapDiscardsInAHurry(SteeredClient& client, BYTE card, const std::vector<BYTE>& hand);

struct DiscardCount {
    int sent = 0;           ///< Discard requests of the client.
    int sentUnanswered = 0; ///< Of those, the ones sent while the server had not yet answered an earlier one.
    int taken = 0;          ///< The server's discards of the client's chair, which answer them.
};

/// From what the relay saw of the game's messages: the requests of sub command `request`, and the server's discards
/// of sub command `discard` that name `chair`.
DiscardCount countDiscards(const std::vector<FaultyRelay::Passed>& traffic, WORD request, WORD discard, WORD chair);
