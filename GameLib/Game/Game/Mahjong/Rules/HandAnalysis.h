// Whether, and how, concealed cards form sets and a pair. A wild card stands for any card; MAX_INDEX is no wild kind.
#pragma once

#include "GameLib/Game/Game/Mahjong/Rules/Cards.h"

#include <cstddef>
#include <functional>

namespace mahjong {

/// A pung or a run that the concealed cards could form.
struct tagKindItem {
    BYTE cbWeaveKind = 0;                      ///< kPung, or kChowLowest for a run.
    BYTE cbCenterCard = 0;                     ///< The lowest card.
    std::array<BYTE, kSetSize> cbCardIndex{};  ///< The kinds that the set consists of.
    std::array<BYTE, kSetSize> cbValidIndex{}; ///< The kinds that supply them: the same, or the wild kind.
};

struct HandReading {
    std::span<const tagKindItem> sets;
    BYTE pairKind = 0;
    bool pairUsesWild = false;
};

/// Whether there are just enough cards for the melds still missing and a pair.
constexpr bool hasWinningSize(const CardCounts& counts, std::size_t meldCount) {
    return meldCount <= MAX_WEAVE && totalOf(counts) == MAX_COUNT - kSetSize * static_cast<int>(meldCount);
}

/// Visits every way to split the cards, which must be of winning size, into sets and a pair. The candidate sets are
/// listed by kind, pungs before runs, and their combinations come in lexicographic order; a set that the cards could
/// form twice is listed twice, so equal readings can recur.
void forEachReading(const CardCounts& counts, BYTE wildKind, const std::function<void(const HandReading&)>& visit);

/// Whether there is any such split. Far cheaper than listing them when there are wild cards.
bool formsSetsAndPair(const CardCounts& counts, BYTE wildKind = MAX_INDEX);

/// Whether every card finds a partner, four alike being two pairs. The number of cards is not tested.
bool formsPairs(const CardCounts& counts, BYTE wildKind = MAX_INDEX);

} // namespace mahjong
