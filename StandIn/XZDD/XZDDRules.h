// What the stand-in's XZDD game lets a player do, and what a win is worth.
#pragma once

#include "GameLib/Game/Game/XZDD/Rules/CMD_XZDD.h"
#include "StandIn/Mahjong/SeatCards.h"

namespace standin::xzdd {

/// The game has no kind of its own: a client is told this one by its config.
inline constexpr WORD kKindId = 302;

// The bits of a room's rule mask that only the dealer acts on
inline constexpr DWORD kMissingSuit = 1U << 6;
inline constexpr DWORD kKongTransfer = 1U << 7; ///< Whoever wins on the discard after a kong gets the kong's takings.
inline constexpr DWORD kWinsByDrawOnly = 1U << 14;

inline constexpr DWORD kSwapRoom = XZDD_RULE_HUAN_PAI | kMissingSuit | kKongTransfer | XZDD_RULE_QI_DUI;
inline constexpr DWORD kWildCardRoom = XZDD_RULE_DAO_DAO_HU | kWinsByDrawOnly | XZDD_RULE_QI_DUI;

/// The rights that this dealer awards, by the bits that the client has names for.
enum Right : DWORD {
    kPlainWin = 1U << 0,
    kAllPungs = 1U << 1,
    kOneSuit = 1U << 2,
    kSevenPairs = 1U << 4,
    kAllMelded = 1U << 9,
    kSelfDrawn = 1U << 10,
    kAfterKong = 1U << 11,
    kDiscardAfterKong = 1U << 12,
    kLastDraw = 1U << 14,
};

/// No win costs a player more.
inline constexpr int kLimitPoints = 16;

/// A player's cards, and what the rules need to know besides.
struct Seat : SeatCards {
    BYTE missingSuit = 0;   ///< Counted from 1; 0 for none.
    std::vector<BYTE> wins; ///< The winning cards, which leave the hand. After the first, the hand stays as it is.

    bool hasWon() const { return !wins.empty(); }
    bool holdsMissingSuit() const;
};

struct Worth {
    DWORD rights = 0;
    BYTE foursAlike = 0;

    /// What each player who has to pay for the win pays.
    int points() const;
};

class Rules {
public:
    explicit Rules(DWORD mask) : m_mask(mask) {}

    bool has(DWORD rule) const { return (m_mask & rule) != 0; }
    /// Always without a wild card; with one, where the room says so.
    bool playsSevenPairs() const { return !has(XZDD_RULE_DAO_DAO_HU) || has(XZDD_RULE_QI_DUI); }
    /// 0 for none.
    BYTE wildCard() const { return has(XZDD_RULE_DAO_DAO_HU) ? XZDD_MAGIC_CARD : 0; }
    /// Ascending.
    std::vector<BYTE> allCards() const;

    /// What the cards of a hand of fourteen are worth, however it was won; none unless it is a winning one.
    std::optional<Worth> worthOf(const Seat& seat) const;
    /// The same for a hand of thirteen and one more card.
    std::optional<Worth> worthWith(Seat seat, BYTE card) const;
    /// The points of the best win that a hand of thirteen is waiting for; 0 when it is not ready.
    int readyPoints(const Seat& seat) const;

    /// The win, pung and kong that the seat could make of a discard.
    DWORD actionsOn(const Seat& seat, BYTE card) const;
    /// The card of the kong that the seat may declare in its turn; 0 for none.
    BYTE kongCard(const Seat& seat) const;

private:
    DWORD m_mask;
};

/// Whether these are three cards of the hand, of one suit.
bool maySwap(const Seat& seat, XZDD_HuanCards cards);
/// Of the suits of which the hand holds at least so many, the one of which it holds fewest.
BYTE shortestSuit(const Seat& seat, int atLeast = 0);

} // namespace standin::xzdd
