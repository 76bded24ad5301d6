// Cards and actions. What looks at a whole hand is in XZDDGameLogic_Hand.cpp.
#include "GameLib/Game/Game/XZDD/Rules/XZDDGameLogic.h"

#include <algorithm>
#include <cstdlib>

namespace XZDD {

using namespace mahjong;

namespace {

/// Suit by suit, the nine cards four times over.
constexpr auto wallInOrder() {
    // The wall is laid out suit after suit, and inside a suit the kinds run 0 to 8 and start over
    // for each copy. With 36 cards to a suit, i = 40 gives 40 / 36 * 9 + 40 % 9 = 13, the fifth
    // kind of the second suit.
    std::array<BYTE, CGameLogic::kWallSize> wall{};
    constexpr int kCardsPerSuit = kSuitSize * kCopiesPerKind;
    for (int i = 0; i < static_cast<int>(wall.size()); ++i)
        wall[i] = cardOf(i / kCardsPerSuit * kSuitSize + i % kSuitSize);
    return wall;
}

// Appends in the order of the input without clearing `out`, and drops bytes that are no card.
void appendColour(Cards cards, int colour, std::vector<BYTE>& out) {
    std::ranges::copy_if(cards, std::back_inserter(out),
                         [=](BYTE card) { return isCard(card) && colourOf(card) == colour; });
}

/// Adds `step` to the count of each card, unless that takes one of them out of the range a hand can hold.
bool adjustCounts(CardCounts& counts, Cards cards, int step) {
    // The changes go to a copy, so a failure halfway leaves the caller's counts whole. Removing
    // two of a kind of which one is held brings the copy to 0, fails at -1, and `counts` still
    // says 1.
    CardCounts adjusted = counts;
    for (const BYTE card : cards) {
        const BYTE kind = kindOf(card);
        if (kind == MAX_INDEX) return false;
        const int count = adjusted[kind] + step;
        // The upper limit is tested only while adding, so cards can still be taken from a count
        // that is already above it.
        if (count < 0 || (step > 0 && count > kCopiesPerKind)) return false;
        adjusted[kind] = static_cast<BYTE>(count);
    }
    counts = adjusted;
    return true;
}

} // namespace

const std::array<BYTE, CGameLogic::kWallSize> CGameLogic::m_cbCardDataArray = wallInOrder();

BYTE CGameLogic::SwitchToCardData(const CardCounts& counts, std::array<BYTE, MAX_COUNT>& cards) const {
    BYTE written = 0;
    const auto write = [&](BYTE kind) {
        // Writing stops when the array is full, so the result is the number written, which can be
        // less than the sum of the counts.
        for (int copy = 0; copy < counts[kind] && written < cards.size(); ++copy)
            cards[written++] = cardOf(kind);
    };
    // Without a wild card the index is MAX_INDEX, one past the last count, and must not be read.
    if (m_cbMagicIndex < MAX_INDEX) write(m_cbMagicIndex);
    for (BYTE kind = 0; kind < MAX_INDEX; ++kind) {
        if (kind != m_cbMagicIndex) write(kind);
    }
    return written;
}

bool CGameLogic::RemoveCard(CardCounts& counts, BYTE card) {
    return RemoveCard(counts, Cards(&card, 1));
}

bool CGameLogic::RemoveCard(CardCounts& counts, Cards cards) {
    return adjustCounts(counts, cards, -1);
}

bool CGameLogic::AddCard(CardCounts& counts, Cards cards) {
    return adjustCounts(counts, cards, 1);
}

bool CGameLogic::ReplaceCardData(std::span<BYTE> cards, Cards incoming) {
    if (incoming.size() > cards.size()) return false;
    // With 14 places and 3 incoming cards, places 11 to 13 are overwritten. No incoming cards is a
    // success that changes nothing.
    std::ranges::copy(incoming, cards.last(incoming.size()).begin());
    return true;
}

void CGameLogic::GetCardWithColor(Cards cards, std::vector<BYTE>& first, std::vector<BYTE>& second,
                                  std::vector<BYTE>& third) {
    if (cards.size() > MAX_COUNT) return;
    appendColour(cards, CARD_COLOR_TONG, first);
    appendColour(cards, CARD_COLOR_WAN, second);
    appendColour(cards, CARD_COLOR_TIAO, third);
}

void CGameLogic::GetCardInfoList(Cards cards, std::vector<XZDD_Card_Info>& list) {
    for (int colour = CARD_COLOR_TONG; colour <= CARD_COLOR_TIAO; ++colour) {
        XZDD_Card_Info& bucket = list.emplace_back();
        appendColour(cards, colour, bucket.kCardList);
        bucket.nColor = colour;
        bucket.nCount = static_cast<int>(bucket.kCardList.size());
    }
    // The sort is stable, so suits of equal length keep the order tong, wan, tiao: counts of 5, 2
    // and 2 come out as wan, tiao, tong. The list is not cleared first, so buckets already in it
    // are sorted along with the new ones.
    std::stable_sort(list.begin(), list.end());
}

void CGameLogic::RandCardData(std::span<BYTE> cards) {
    auto pool = m_cbCardDataArray;
    std::size_t left = std::min(cards.size(), pool.size());
    // The range is fixed before the loop starts, so counting `left` down inside does not shorten
    // it. Places beyond the size of the wall keep their content.
    for (BYTE& card : cards.first(left)) {
        const std::size_t drawn = static_cast<std::size_t>(lrand48()) % left;
        card = pool[drawn];
        // The last card still in the pool fills the gap, so no card is drawn twice and the undrawn
        // ones stay in the first `left` places.
        pool[drawn] = pool[--left];
    }
}

BYTE CGameLogic::GetWeaveCard(BYTE kind, BYTE centre, WeaveCards& cards) {
    return expandMeld(kind, centre, cards);
}

BYTE CGameLogic::GetUserActionRank(BYTE mask) {
    // The strongest bit decides, so the tests must run from the highest rank down: a mask with
    // both pung and kong ranks 3.
    if (mask & XZDD_ACTION_HU) return 4;
    if (mask & XZDD_ACTION_GANG) return 3;
    if (mask & XZDD_ACTION_PENG) return 2;
    return (mask & kAnyChow) ? 1 : 0;
}

BYTE CGameLogic::EstimateEatCard(const CardCounts& counts, BYTE card) const {
    if (kindOf(card) >= kSuitKinds || IsMagicCard(card)) return XZDD_ACTION_NULL;

    const auto held = [&](BYTE other) { return countOf(counts, other) > 0 && !IsMagicCard(other); };
    BYTE chows = XZDD_ACTION_NULL;
    for (const BYTE chow : {XZDD_ACTION_LEFT, XZDD_ACTION_CENTER, XZDD_ACTION_RIGHT}) {
        WeaveCards run{};
        GetWeaveCard(chow, card, run);
        // The first place of the run is the card itself, so only the other two must be in the
        // hand, and a wild card does not stand in for them. With 3, 4, 6 and 7 of the suit held, a
        // 5 allows all three chows.
        if (held(run[1]) && held(run[2])) chows |= chow;
    }
    return chows;
}

BYTE CGameLogic::EstimatePengCard(const CardCounts& counts, BYTE card) const {
    return !IsMagicCard(card) && countOf(counts, card) >= kSetSize - 1 ? XZDD_ACTION_PENG : XZDD_ACTION_NULL;
}

BYTE CGameLogic::EstimateGangCard(const CardCounts& counts, BYTE card) const {
    // Exactly three must be held, as the offered card is the fourth; a pung above is content with
    // two or more.
    return !IsMagicCard(card) && countOf(counts, card) == kSetSize ? XZDD_ACTION_GANG : XZDD_ACTION_NULL;
}

BYTE CGameLogic::AnalyseGangCard(const CardCounts& counts, Melds melds, tagGangCardResult& result) const {
    return findKongs(counts, melds, m_cbMagicIndex, result);
}

} // namespace XZDD
