/*
 * Sorts, counts and removes cards in a caller's hand and spells out melds, without any state of
 * its own.
 */
#include "GameLib/Game/Game/Mahjong/Rules/CardLogic.h"

#include <algorithm>
#include <vector>

namespace mahjong {

BYTE CardLogic::SwitchToCardIndex(Cards cards, CardCounts& counts) {
    counts = countKinds(cards);
    return static_cast<BYTE>(cards.size());
}

bool CardLogic::SortCardList(std::span<BYTE> cards) {
    if (cards.empty() || cards.size() > MAX_COUNT) return false;
    std::ranges::sort(cards);
    return true;
}

bool CardLogic::RemoveValueCard(std::span<BYTE> cards, Cards remove) {
    if (cards.size() > MAX_COUNT) return false;
    // Works on a copy, so a card found missing halfway leaves the hand as it was.
    std::vector<BYTE> kept(cards.begin(), cards.end());
    for (const BYTE card : remove) {
        const auto found = std::ranges::find(kept, card);
        if (found == kept.end() || !isCard(card)) return false;
        // One copy goes per request: removing a card twice fails if it is held once.
        kept.erase(found);
    }
    // The tail keeps old bytes: 1 2 3 4 without 2 becomes 1 3 4 4, of which the first three count.
    std::ranges::copy(kept, cards.begin());
    return true;
}

bool CardLogic::RemoveValueCardOne(std::span<BYTE> cards, BYTE card) {
    return RemoveValueCard(cards, {&card, 1});
}

BYTE CardLogic::RemoveValueCardAll(std::span<BYTE> cards, BYTE card) {
    const std::vector<BYTE> copies(static_cast<std::size_t>(countOf(countKinds(cards), card)), card);
    return static_cast<BYTE>(RemoveValueCard(cards, copies) ? cards.size() - copies.size() : cards.size());
}

BYTE CardLogic::expandMeld(DWORD code, BYTE centre, WeaveCards& cards) {
    const auto write = [&](std::initializer_list<int> offsets) {
        // A kChowMiddle on 5 gives 5, 4, 6. A meld of three does not write the fourth entry, so
        // the caller has to pass it as 0.
        std::ranges::transform(offsets, cards.begin(), [=](int offset) { return static_cast<BYTE>(centre + offset); });
        return static_cast<BYTE>(offsets.size());
    };
    switch (code) {
    case kChowLowest: return write({0, 1, 2});
    case kChowMiddle: return write({0, -1, 1});
    case kChowHighest: return write({0, -1, -2});
    case kPung: return write({0, 0, 0});
    case kKong: return write({0, 0, 0, 0});
    default: return 0;
    }
}

} // namespace mahjong
