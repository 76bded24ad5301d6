/*
 * Lists the playable games, each with its kind ID, its name, a factory that builds a dealer for a
 * given table, and named room variants where it has any.
 */
#include "StandIn/Games.h"

#include "StandIn/Brel/BrelDealer.h"
#include "StandIn/XZDD/XZDDDealer.h"

namespace standin {

std::vector<GameKind> allGames() {
    return {
        {BrelMJ_KIND_ID, "麻将", [](Table& table) { return std::make_unique<BrelDealer>(table); }, {}},
        {xzdd::kKindId,
         "血战到底",
         [](Table& table) { return std::make_unique<XZDDDealer>(table); },
         {{"XZDD with swap-three and missing suit", xzdd::kSwapRoom}, {"XZDD with the wild card", xzdd::kWildCardRoom}},
         "XZDDKindID"},
    };
}

} // namespace standin
