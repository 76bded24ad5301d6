// The replays of a room that a test has played through the client, reached as a player reaches them: from home,
// through the battle records.
#pragma once

#include "Tests/Support/Client/TableTiles.h"
#include "Tests/Support/SteeredClient.h"

/// Replays each hand of the room that the battle records list first, at its fastest, and expects each to play on the
/// table of that name, without its talk buttons, and to end at 100% on the tiles with which it ended, given in the
/// order of play with the wall left out. Ends at home.
void expectEachHandReplaysTo(SteeredClient& client, const std::string& table, const std::vector<TableTiles>& hands);
