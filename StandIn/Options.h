// How a run of the stand-in plays.
#pragma once

#include "StandIn/Room/Dealer.h"

#include <filesystem>

namespace standin {

struct Options {
    std::uint32_t seed = 0; ///< Of the walls, the dice and the bots.
    Seconds pace{0.8};      ///< How long a bot thinks.
    int humans = 1;         ///< The seats of a room that are kept for people.
    Seconds voteTime{60};   ///< How long a vote to dismiss a room stays open.
    std::vector<GameKind> games{};
    /// Where the web services' certificate is written for clients to trust. A temporary file when empty, which the
    /// servers remove as they end; a named one stays until they end too, and the next run replaces it.
    std::filesystem::path certificateFile{};
};

} // namespace standin
