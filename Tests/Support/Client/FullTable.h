// Four people at a table of either game, the local player at any chair: the others are guests that speak the
// protocol themselves. Everyone's moves are those that a bot would make, the local player's sent through the client's
// own link, so that each turn waits for the test.
#pragma once

#include "GameLib/Game/Game/GameBase.h"
#include "GameLib/Platform/PFDefine/msg/CMD_GameFrame.h"
#include "StandIn/Mahjong/Autopilot.h"
#include "StandIn/Mahjong/SeatCards.h"
#include "StandIn/Servers.h"
#include "Tests/Support/Net/RoomGuest.h"
#include "Tests/Support/SteeredClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

/// The seat view that faces the lit side of the turn dial in a shot of the table: 0 at the bottom, 1 on the right,
/// 2 at the top, 3 on the left. -1 unless exactly one side is lit.
int litSideOfDial(SteeredClient& client, const std::string& shotFile);

/// Guests by chair; none at the local player's.
using Guests = std::array<std::unique_ptr<RoomGuest>, standin::kChairCount>;

/// A person who signed in before, now logged on to the room server: the first, second... of a test.
std::unique_ptr<RoomGuest> newGuest(standin::Servers& servers, const standin::RoomServer& server, int ordinal);

/// Plays until `turns` turns have begun, and calls `atTurn` with the chair that is to discard at the start of each.
template <class Dealer>
void playTurns(SteeredClient& client, const std::function<Dealer&()>& dealer, Guests& guests, int turns,
               const std::function<void(standin::Chair)>& atTurn) {
    const auto progress = [&] {
        std::size_t cards = dealer().wall().size();
        for (standin::Chair chair = 0; chair < standin::kChairCount; ++chair)
            cards = cards * 7 + dealer().cards(chair).discards.size() * 3 + dealer().cards(chair).melds.size();
        return cards;
    };
    std::optional<std::size_t> lastTurn;
    for (int moves = 0; turns > 0; ++moves) {
        ASSERT_LT(moves, 40 * turns) << "the turns do not come";
        standin::Chair mover = 0;
        ASSERT_TRUE(client.runUntil([&] {
            for (mover = 0; mover < standin::kChairCount; ++mover) {
                if (dealer().awaits(mover)) return true;
            }
            return false;
        })) << "nobody's move is awaited";

        const standin::SeatCards& cards = dealer().cards(mover);
        const std::size_t before = progress();
        if (cards.hand.size() + mahjong::kSetSize * cards.melds.size() == MAX_COUNT && lastTurn != before) {
            lastTurn = before;
            --turns;
            client.run("frames 60"); // The draw arrives, and the table shows it.
            atTurn(mover);
        }
        const standin::Move move = dealer().botMove(mover);
        if (guests.at(mover))
            guests[mover]->send(MDM_GF_GAME, move.sub, move.payload);
        else
            GameBase::SendSocketData(move.sub, move.payload.bytes.data(), static_cast<WORD>(move.payload.bytes.size()));
        ASSERT_TRUE(client.runUntil([&] { return progress() != before || !dealer().awaits(mover); }))
            << "chair " << mover << " does not move";
    }
}

/// Plays `turns` turns with the local player at chair `local`, and checks at the start of each that the dial is lit on
/// the side of the seat that is to discard, read from a shot saved at `shotFile`.
template <class Dealer>
void expectTheDialToFollowTheTurns(SteeredClient& client, const std::function<Dealer&()>& dealer, Guests& guests,
                                   standin::Chair local, int turns, const std::string& shotFile) {
    std::set<standin::Chair> seen;
    playTurns<Dealer>(client, dealer, guests, turns, [&](standin::Chair mover) {
        // A drawer who is offered a kong or a win sees the offer instead.
        if (client.shows("SelfActionNode")) return;
        seen.insert(mover);
        EXPECT_EQ(litSideOfDial(client, shotFile), (local - mover + MAX_PLAYER) % MAX_PLAYER)
            << "the turn of chair " << mover;
    });
    EXPECT_GE(seen.size(), 3U) << "too few seats were seen to move";
}
