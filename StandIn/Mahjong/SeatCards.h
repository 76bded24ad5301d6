// The cards in front of one player, and the order of play.
#pragma once

#include "GameLib/Game/Game/Mahjong/Rules/Cards.h"
#include "StandIn/Room/Dealer.h"

#include <vector>

namespace standin {

/// What the others are told of a drawn card. It is no card, and not 0, which would mean that nothing was drawn.
inline constexpr BYTE kHiddenCard = 0xFF;

/// Play passes to the right, which is where a client shows the next lower chair.
constexpr Chair nextChair(Chair chair) {
    return static_cast<Chair>((chair + kChairCount - 1) % kChairCount);
}

/// 1 for the next chair, 3 for the one before.
constexpr int turnsBetween(Chair from, Chair to) {
    return (from + kChairCount - to) % kChairCount;
}

/// The two cards of a hand that make a chow or pung of a discard. They need not be cards: a run cannot start on a 9.
std::array<BYTE, 2> partnersOf(DWORD code, BYTE card);

struct Meld {
    DWORD code = 0; ///< The game's operation code. Whatever is no chow and no pung is a kong.
    BYTE card = 0;  ///< Of a chow, the claimed one.
    bool exposed = true;
    Chair provider = 0; ///< The owner, for a concealed kong and for a pung raised to a kong.

    bool isChow() const { return code & mahjong::kAnyChow; }
    bool isKong() const { return !isChow() && code != mahjong::kPung; }
    /// Ascending.
    std::vector<BYTE> cards() const;
};

/// The operations do not check the rules: the dealer has done that.
struct SeatCards {
    std::vector<BYTE> hand; ///< Ascending.
    std::vector<Meld> melds;
    std::vector<BYTE> discards;

    mahjong::CardCounts counts() const { return mahjong::countKinds(hand); }
    int count(BYTE card) const;
    bool hasPung(BYTE card) const;
    /// Whether the hand has what it takes to claim the card for that chow or pung.
    bool canClaim(DWORD code, BYTE card) const;
    /// As a client lists them: first the kinds held four times, then the pungs whose fourth card is held.
    std::vector<BYTE> kongCards() const;

    void add(BYTE card);
    void remove(BYTE card);
    void discard(BYTE card);
    /// Lays out a chow, pung or kong with the provider's last discard.
    void claim(DWORD code, Chair provider, SeatCards& providerCards);
    /// Raises the pung of that card, if there is one, or else lays out a concealed kong.
    void declareKong(DWORD code, BYTE card, Chair owner);
    /// Takes the last discard away, for whoever claims it.
    BYTE giveUpDiscard();
};

} // namespace standin
