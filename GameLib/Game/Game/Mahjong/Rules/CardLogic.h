// The operations on cards that the rules of both games have in common.
#pragma once

#include "GameLib/Game/Game/Mahjong/Rules/Cards.h"

#include <algorithm>

namespace mahjong {

/// The cards that a player could declare a kong on, in the order they were found.
struct tagGangCardResult {
    BYTE cbCardCount = 0;
    std::array<BYTE, MAX_WEAVE> cbCardData{};

    void add(BYTE card) {
        if (cbCardCount < cbCardData.size()) cbCardData[cbCardCount++] = card;
    }
    /// 0 when there is none.
    BYTE last() const { return cbCardCount > 0 ? cbCardData[cbCardCount - 1] : 0; }
};

/// The cards of one meld; a meld of three leaves the last one 0.
using WeaveCards = std::array<BYTE, kCopiesPerKind>;

class CardLogic {
public:
    static constexpr bool IsValidCard(BYTE card) { return isCard(card); }
    static constexpr BYTE SwitchToCardIndex(BYTE card) { return kindOf(card); }
    static constexpr BYTE SwitchToCardData(BYTE index) { return cardOf(index); }
    static constexpr BYTE GetCardColor(BYTE card) { return colourOf(card); }
    static constexpr BYTE GetCardValue(BYTE card) { return valueOf(card); }
    static constexpr BYTE GetCardCount(const CardCounts& counts) { return static_cast<BYTE>(totalOf(counts)); }

    /// Replaces the counts by those of the cards and returns how many bytes were given.
    static BYTE SwitchToCardIndex(Cards cards, CardCounts& counts);

    /// False, and nothing changes, for no cards or for more than a hand holds.
    static bool SortCardList(std::span<BYTE> cards);

    /// Moves the cards that stay to the front, in their order; the caller shortens the hand. False, and nothing
    /// changes, unless the hand holds all the cards to remove.
    static bool RemoveValueCard(std::span<BYTE> cards, Cards remove);
    static bool RemoveValueCardOne(std::span<BYTE> cards, BYTE card);
    /// Returns how many cards are left.
    static BYTE RemoveValueCardAll(std::span<BYTE> cards, BYTE card);

protected:
    /// Writes the cards of a chow, pung or kong, the centre card first, and returns their number: 0 for other codes.
    static BYTE expandMeld(DWORD code, BYTE centre, WeaveCards& cards);

    /// First the kinds held four times, except the wild one, then the pungs whose fourth card is held.
    template <class Meld>
    static BYTE findKongs(const CardCounts& counts, std::span<const Meld> melds, BYTE wildKind,
                          tagGangCardResult& result) {
        result = {};
        for (BYTE kind = 0; kind < MAX_INDEX; ++kind) {
            if (kind != wildKind && counts[kind] == kCopiesPerKind) result.add(cardOf(kind));
        }
        for (const Meld& meld : melds) {
            if (meld.kind() == kPung && countOf(counts, meld.cbCenterCard) == 1) result.add(meld.cbCenterCard);
        }
        return result.cbCardCount > 0 ? kKong : 0;
    }
};

/// The pung that a kong on the card would raise, or the end of the melds.
template <class Melds>
auto findPung(Melds& melds, BYTE card) {
    return std::ranges::find_if(melds,
                                [=](const auto& meld) { return meld.kind() == kPung && meld.cbCenterCard == card; });
}

/// The card to send with a kong request: the offered one if it makes a kong, else the hand's last candidate, else 0.
template <class Logic, class Meld>
BYTE chooseKongCard(const Logic& logic, Cards hand, std::span<const Meld> melds, BYTE offered) {
    const CardCounts counts = countKinds(hand);
    if (logic.EstimateGangCard(counts, offered) == kKong) return offered;
    tagGangCardResult candidates;
    logic.AnalyseGangCard(counts, melds, candidates);
    return candidates.last();
}

} // namespace mahjong
