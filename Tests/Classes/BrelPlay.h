// Plays the local player's part at the Brel table by touches, making the moves that a bot would make in that place.
#pragma once

#include "StandIn/Brel/BrelDealer.h"
#include "Tests/Support/Client/ClientTest.h"
#include "Tests/Support/Client/TableTiles.h"

/// The dealer of a room of the Brel game.
standin::BrelDealer& brelDealer(const standin::Room& room);

/// Replays a hand made up for the purpose on the Brel table: four players, and nine discards by the first of them,
/// one a step.
void startMadeUpReplay();

class BrelByTouch {
public:
    BrelByTouch(SteeredClient& client, std::function<standin::BrelDealer&()> dealer)
        : m_client(client), m_dealer(std::move(dealer)) {}

    /// Answers what the dealer waits for from chair 0, once the table shows it. False when it waits for nothing.
    bool playOneMove();
    /// From the deal of a hand to its end.
    void playHand();

    /// As they stand in the dealer, with every hand face up.
    TableTiles dealersTiles() const;
    /// The scores on the settlement panel, by chair.
    std::array<int, MAX_PLAYER> settledScores() const;

private:
    void discardByTouch(BYTE card);
    void answerOffer(DWORD code);

    SteeredClient& m_client;
    std::function<standin::BrelDealer&()> m_dealer;
};
