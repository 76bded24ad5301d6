// The tiles of either game's table, in a form that can be had both from the screen and from a dealer.
#pragma once

#include "Engine/Scene/Node.h"
#include "StandIn/Mahjong/SeatCards.h"
#include "Tests/Support/WidgetTree.h"

#include <iosfwd>
#include <set>

/// In the place of a card: a tile whose face does not show.
inline constexpr BYTE kBack = 0;

struct TableTiles {
    /// The games differ in which tiles of a meld they turn over, so only the different faces count.
    struct Meld {
        std::size_t size = 0;
        std::set<BYTE> faces;
        bool operator==(const Meld&) const = default;
    };

    struct Seat {
        std::multiset<BYTE> hand;
        std::vector<Meld> melds;
        std::vector<BYTE> discards;

        /// Turns the hand face down.
        void conceal();
        bool operator==(const Seat&) const = default;
    };

    /// What is visible now, to a player on chair 0.
    static TableTiles onScreen();
    /// What the driver's tree of the table shows, to a player on chair 0. The tree does not tell the order in which
    /// discards were laid, so they come sorted, as from withDiscardsSorted().
    static TableTiles inTree(const WidgetTree& tree);
    /// With every hand face up.
    static TableTiles of(const standin::ByChair<standin::SeatCards>& seats, int cardsInWall);

    /// As chair 0 sees them during a hand.
    TableTiles withOthersConcealed() const;
    /// With discards and melds in an order of their faces rather than of their play, to compare with inTree().
    TableTiles withDiscardsSorted() const;
    bool operator==(const TableTiles&) const = default;

    standin::ByChair<Seat> seats;
    std::optional<int> wall; ///< None where its counter does not show, as in a replay.
};

/// What a dealer holds, every hand face up, from the place of the person on that chair.
template <class Dealer>
TableTiles dealersTilesFrom(const Dealer& dealer, standin::Chair viewer) {
    standin::ByChair<standin::SeatCards> seats;
    for (standin::Chair chair = 0; chair < standin::kChairCount; ++chair)
        seats[(chair + standin::kChairCount - viewer) % standin::kChairCount] = dealer.cards(chair);
    return TableTiles::of(seats, static_cast<int>(dealer.wall().size()));
}

/// What a dealer holds during a hand, as the person on that chair sees it.
template <class Dealer>
TableTiles dealersTilesAsSeenFrom(const Dealer& dealer, standin::Chair viewer) {
    return dealersTilesFrom(dealer, viewer).withOthersConcealed();
}

void PrintTo(const TableTiles& tiles, std::ostream* out);

/// A visible tile of that card in the local player's hand; null when there is none.
const engine::Node* tileInHand(BYTE card);
