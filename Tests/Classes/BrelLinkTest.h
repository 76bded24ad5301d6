// A Brel room in which the link to the room fails again and again, at points of its hands that a seed chooses. Each
// time the client must log on again and come back to its seat, with the dealer's hands, melds and discards on its
// table, and play on. A test says how the link fails.
#pragma once

#include "Tests/Classes/BrelPlay.h"

class BrelLinkTest : public ClientTest {
protected:
    /// The seed chooses the deals as well as the points of the failures.
    explicit BrelLinkTest(std::uint32_t seed);

    /// Signs in, creates a room and fails its link so many times, each time after up to a number of moves that the
    /// seed chooses. The client is to be back within that many seconds of game time after each failure.
    void failAgainAndAgain(int failures, float secondsToComeBack);

    /// Fails the link once, in the way of the test.
    virtual void failTheLink() = 0;
    /// Whether the room has the client's link again, once failTheLink has returned.
    virtual bool isLinkedAgain() { return myRoom().isLinked(0); }

    standin::BrelDealer& dealer() { return brelDealer(myRoom()); }
    /// How often the tiles were compared during a hand, rather than between hands.
    int failuresInPlay = 0;

private:
    static standin::Options dealtBy(std::uint32_t seed);
    void expectToComeBack(DWORD room, int failure, float seconds);
    /// Until the dealer's wall has shrunk, and the table shows that.
    void expectToPlayOn(int failure);
    void playMoves(int moves);
    void startTheNextHand();
    bool showsTheDealersTiles() { return TableTiles::onScreen() == player.dealersTiles().withOthersConcealed(); }

    std::uint32_t m_seed;
    BrelByTouch player{client, [this]() -> standin::BrelDealer& { return dealer(); }};
};
