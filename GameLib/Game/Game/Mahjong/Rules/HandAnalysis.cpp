/*
 * Decides how a hand with wild cards divides into sets of three and a pair, or into pairs.
 * ReadingSearch lists candidate sets and tries their combinations, handing each complete reading
 * to a visitor. Where a yes or no is enough, splits() and splitsWithout() call each other, placing
 * the lowest card each time, and stop at the first success. A wild kind of MAX_INDEX means that
 * there are no wild cards.
 */
#include "GameLib/Game/Game/Mahjong/Rules/HandAnalysis.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace mahjong {
namespace {

constexpr int kPairSize = 2;

// A run starts at values 1 to 7 of a suit: kind 6 starts 7-8-9, kind 7 starts nothing, and honours
// begin at kind 27.
constexpr bool startsRun(int kind) {
    return kind < kSuitKinds && kind % kSuitSize <= kSuitSize - kSetSize;
}

/// Takes the wild cards out of the counts and returns their number.
int extractWilds(CardCounts& counts, BYTE wildKind) {
    // The count is zeroed so that a wild card is not also used as a natural one.
    return wildKind < MAX_INDEX ? std::exchange(counts[wildKind], 0) : 0;
}

class ReadingSearch {
public:
    ReadingSearch(const CardCounts& counts, BYTE wildKind, const std::function<void(const HandReading&)>& visit)
        : m_wildKind(wildKind), m_setCount(static_cast<std::size_t>(totalOf(counts) / kSetSize)), m_visit(visit) {
        CardCounts natural = counts;
        const int wilds = extractWilds(natural, wildKind);
        for (BYTE kind = 0; kind < MAX_INDEX; ++kind) {
            // The wild kind's own cards are all among the wilds, so at most 1 counts as held. Even
            // four of them give 1 + 4 = 5, short of the 6 for a second pung.
            addPungs(kind, kind == wildKind ? std::min(wilds, 1) : natural[kind], wilds);
            if (startsRun(kind)) addRuns(kind, natural, wilds);
        }
    }

    /// Fills the reading from `depth` on with candidates from `first` on, dropping a choice as soon as it fails.
    void choose(const CardCounts& rest, std::size_t depth, std::size_t first) {
        if (depth == m_setCount) return finishWithPair(rest);
        // Stops when too few candidates remain for the open places. Going on from i + 1 tries each
        // combination in one order only.
        for (std::size_t i = first; i + m_setCount - depth <= KindItem.size(); ++i) {
            // Each branch has its own copies: a failed choice needs no undoing, and take() can
            // change suppliers without touching the candidate list.
            CardCounts left = rest;
            m_chosen[depth] = KindItem[i];
            if (take(left, m_chosen[depth])) choose(left, depth + 1, i + 1);
        }
    }

private:
    void addPungs(BYTE kind, int held, int wilds) {
        const auto place = [&](int nth) { return held >= nth ? kind : m_wildKind; };
        const std::array kinds{kind, kind, kind};
        if (held + wilds >= kSetSize) KindItem.push_back({kPung, cardOf(kind), kinds, {place(1), place(2), place(3)}});
        // A second pung needs six cards. With 4 held and 2 wilds, the first takes three natural
        // cards and the second the fourth and both wilds.
        if (held + wilds >= 2 * kSetSize)
            KindItem.push_back({kPung, cardOf(kind), kinds, {place(4), m_wildKind, m_wildKind}});
    }

    void addRuns(BYTE kind, const CardCounts& natural, int wilds) {
        const std::array kinds{kind, static_cast<BYTE>(kind + 1), static_cast<BYTE>(kind + 2)};
        // The nth copy of a run needs n natural cards in each place, or a wild. The wilds are
        // shared by all copies, which ends the loop: counts 2, 1, 1 with two wilds give a natural
        // run and one with two wilds.
        for (int nth = 1;; ++nth) {
            tagKindItem run{kChowLowest, cardOf(kind), kinds, kinds};
            for (BYTE& supplier : run.cbValidIndex) {
                if (natural[supplier] >= nth) continue;
                if (--wilds < 0) return;
                supplier = m_wildKind;
            }
            KindItem.push_back(run);
        }
    }

    /// A card that an earlier set has used up is replaced by a wild.
    bool take(CardCounts& rest, tagKindItem& set) const {
        // The counts here still include the wild cards. The bound covers a hand without a wild
        // kind, whose index lies past the array.
        const auto has = [&](BYTE kind) { return kind < MAX_INDEX && rest[kind] > 0; };
        for (BYTE& supplier : set.cbValidIndex) {
            if (!has(supplier)) supplier = m_wildKind;
            if (!has(supplier)) return false;
            --rest[supplier];
        }
        return true;
    }

    void finishWithPair(CardCounts rest) const {
        const int wilds = extractWilds(rest, m_wildKind);
        const auto natural = std::ranges::max_element(rest);
        // Two cards are left at this point. Two different natural ones give 1 + 0 and are no pair;
        // one natural card and one wild give 1 + 1.
        if (*natural + wilds < kPairSize) return;
        const BYTE pairKind = wilds == kPairSize ? m_wildKind : static_cast<BYTE>(natural - rest.begin());
        // The sets are the search's own m_chosen, which later choices overwrite.
        m_visit({std::span(m_chosen).first(m_setCount), pairKind, wilds > 0});
    }

    BYTE m_wildKind;
    std::size_t m_setCount;
    const std::function<void(const HandReading&)>& m_visit;
    std::vector<tagKindItem> KindItem; ///< The candidates.
    std::array<tagKindItem, MAX_WEAVE> m_chosen;
};

bool splits(const CardCounts& counts, int wilds, bool needsPair);

/// Whether the rest splits once the group is taken out. A card that is held always beats a wild in its place: were it
/// needed elsewhere, the two could change places.
bool splitsWithout(CardCounts counts, int wilds, bool needsPair, std::initializer_list<int> group) {
    for (const int kind : group) {
        if (counts[kind] > 0)
            --counts[kind];
        else if (--wilds < 0)
            return false;
    }
    return splits(counts, wilds, needsPair);
}

/// The lowest card has to go somewhere: into the pair, a pung or a run.
bool splits(const CardCounts& counts, int wilds, bool needsPair) {
    const auto lowest = std::ranges::find_if(counts, [](BYTE count) { return count > 0; });
    // Only wilds are left, and they must fill whole sets, plus the pair if it is still open: 5
    // wilds make a set and a pair, 5 % 3 = 2.
    if (lowest == counts.end()) return wilds % kSetSize == (needsPair ? kPairSize : 0);

    const int kind = static_cast<int>(lowest - counts.begin());
    if (needsPair && splitsWithout(counts, wilds, false, {kind, kind})) return true;
    if (splitsWithout(counts, wilds, needsPair, {kind, kind, kind})) return true;
    if (kind >= kSuitKinds) return false;

    // For an 8 or 9 the run is moved down to 7-8-9, with wilds for the lower cards, since nothing
    // lower is held. Kind 7 gives 7 - 7 + 9 - 3 = 6. Lower values need no such run: a wild below
    // the card serves as well above it.
    const int start = std::min(kind, kind - kind % kSuitSize + kSuitSize - kSetSize);
    return splitsWithout(counts, wilds, needsPair, {start, start + 1, start + 2});
}

} // namespace

void forEachReading(const CardCounts& counts, BYTE wildKind, const std::function<void(const HandReading&)>& visit) {
    const int total = totalOf(counts);
    // Hands of 2, 5, 8, 11 or 14 cards pass. The upper limit also keeps the sets within the
    // MAX_WEAVE places of m_chosen.
    if (total > MAX_COUNT || total % kSetSize != kPairSize) return;
    ReadingSearch(counts, wildKind, visit).choose(counts, 0, 0);
}

bool formsSetsAndPair(const CardCounts& counts, BYTE wildKind) {
    CardCounts natural = counts;
    const int wilds = extractWilds(natural, wildKind);
    // The total needs no check: groups take two or three cards, so 13 cards cannot come out even
    // and give false.
    return splits(natural, wilds, true);
}

bool formsPairs(const CardCounts& counts, BYTE wildKind) {
    CardCounts natural = counts;
    const int wilds = extractWilds(natural, wildKind);
    // Each kind with an odd count needs one wild, and four alike pass as two pairs. The number of
    // cards is not looked at, so that is up to the caller.
    return std::ranges::count_if(natural, [](BYTE count) { return count % 2 != 0; }) <= wilds;
}

} // namespace mahjong
