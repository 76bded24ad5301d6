/*
 * Taps tiles of the hand on screen by card rather than by node, and separately runs a relay's
 * recorded packets through one waiting flag to tell which discard requests went out before an
 * answer.
 */
#include "Tests/Support/Client/HurriedDiscards.h"

#include "GameLib/Platform/PFDefine/msg/CMD_GameFrame.h"
#include "Tests/Support/Client/TableTiles.h"

namespace {

/// Looks the tile up afresh, since the server's answer may lay the hand out again at any frame.
void tapTile(SteeredClient& client, BYTE card) {
    const engine::Node* tile = tileInHand(card);
    if (!tile) return;
    const engine::Point centre = tile->worldBoundingBox().centre();
    client.run("tap-at " + std::to_string(centre.x) + " " + std::to_string(centre.y));
}

} // namespace

bool tapDiscardsInAHurry(SteeredClient& client, BYTE card, const std::vector<BYTE>& hand) {
    if (!tileInHand(card)) return false;
    std::optional<BYTE> second;
    for (const BYTE other : hand) {
        const engine::Node* tile = other != card ? tileInHand(other) : nullptr;
        // A grey tile is passed over, and of the remaining candidates the last in `hand` wins, as
        // each match overwrites `second`.
        if (tile && tile->displayedColor() != engine::kGray) second = other;
    }
    tapTile(client, card);
    tapTile(client, card);
    if (second) {
        tapTile(client, *second);
        tapTile(client, *second);
    }
    tapTile(client, card);
    return true;
}
DiscardCount countDiscards(const std::vector<FaultyRelay::Passed>& traffic, WORD request, WORD discard, WORD chair) {
    DiscardCount count;
    bool unanswered = false;
    for (const FaultyRelay::Passed& passed : traffic) {
        const Packet& packet = passed.packet;
        if (packet.mainCmd != MDM_GF_GAME) continue;
        if (passed.fromClient && packet.subCmd == request) {
            ++count.sent;
            if (unanswered) ++count.sentUnanswered;
            unanswered = true;
        }
        // The size is tested before the bytes are read. The chair is little-endian at the front,
        // so 02 00 names chair 2.
        const bool namesChair =
            packet.payload.size() >= sizeof chair && (packet.payload[0] | packet.payload[1] << 8) == chair;
        if (!passed.fromClient && packet.subCmd == discard && namesChair) {
            ++count.taken;
            // One answer clears the flag however many requests came before it: request, request,
            // discard gives sent 2, sentUnanswered 1 and taken 1.
            unanswered = false;
        }
    }
    return count;
}
