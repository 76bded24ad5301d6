#include "StandIn/Games.h"

#include "StandIn/Brel/BrelDealer.h"

namespace standin {

std::vector<GameKind> allGames() {
    return {
        {BrelMJ_KIND_ID, "麻将", [](Table& table) { return std::make_unique<BrelDealer>(table); }, {}},
    };
}

} // namespace standin
