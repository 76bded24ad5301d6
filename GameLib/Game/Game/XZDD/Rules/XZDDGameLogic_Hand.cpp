// Winning hands and ready hands.
#include "GameLib/Game/Game/Mahjong/Rules/HandAnalysis.h"
#include "GameLib/Game/Game/XZDD/Rules/XZDDGameLogic.h"

#include <algorithm>
#include <bitset>

namespace XZDD {

using namespace mahjong;

namespace {

/// Indexed by the colour counted from 1.
using Colours = std::bitset<kSuitCount + 2>;

Colours coloursOf(const CardCounts& counts, Melds melds) {
    Colours colours;
    for (BYTE kind = 0; kind < MAX_INDEX; ++kind) {
        // Bits 1 to 3 are the suits, numbered like the CARD_COLOR constants, and the red dragon,
        // as an honour, falls outside them.
        if (counts[kind] > 0) colours.set(colourOf(cardOf(kind)));
    }
    for (const XZDD_CMD_WeaveItem& meld : melds) {
        // All cards of a meld share one suit, so its centre card stands for the whole meld.
        if (isCard(meld.cbCenterCard)) colours.set(colourOf(meld.cbCenterCard));
    }
    return colours;
}

// Works on its own copy of the counts. MAX_INDEX, which means no wild card, leaves them as they
// are.
CardCounts without(CardCounts counts, BYTE kind) {
    if (kind < MAX_INDEX) counts[kind] = 0;
    return counts;
}

bool isTerminal(BYTE card) {
    return valueOf(card) == 1 || valueOf(card) == kSuitSize;
}

bool isTwoFiveOrEight(BYTE card) {
    return valueOf(card) == 2 || valueOf(card) == 5 || valueOf(card) == 8;
}

// Turns one reading into the fixed slots of a tagAnalyseItem, melds before concealed sets.
// Together they must fit in MAX_WEAVE slots, which is why AnalyseCard checks the size of the hand
// before it asks for readings.
tagAnalyseItem describe(Melds melds, const HandReading& reading, BYTE wildKind) {
    tagAnalyseItem item;
    item.cbCardEye = cardOf(reading.pairKind);
    item.bMagicEye = reading.pairUsesWild;
    // When melds fill all the slots there are no concealed sets, and the kind of the pair is not
    // marked even if a wild card is part of it; bMagicEye still tells.
    item.bMagicFor[reading.pairKind] = reading.pairUsesWild && !reading.sets.empty();

    std::size_t slot = 0;
    for (const XZDD_CMD_WeaveItem& meld : melds) {
        item.cbWeaveKind[slot] = meld.cbWeaveKind;
        item.cbCenterCard[slot] = meld.cbCenterCard;
        CGameLogic::GetWeaveCard(meld.cbWeaveKind, meld.cbCenterCard, item.cbCardData[slot++]);
    }
    for (const tagKindItem& set : reading.sets) {
        item.cbWeaveKind[slot] = set.cbWeaveKind;
        item.cbCenterCard[slot] = set.cbCenterCard;
        for (std::size_t place = 0; place < kSetSize; ++place) {
            item.cbCardData[slot][place] = cardOf(set.cbValidIndex[place]);
            // cbValidIndex names the card that lies in the place and cbCardIndex the kind it
            // counts as. In a run 3-4-5 with a wild card for the 4, the slot shows the wild card
            // and bMagicFor marks the 4.
            if (set.cbValidIndex[place] == wildKind) item.bMagicFor[set.cbCardIndex[place]] = true;
        }
        ++slot;
    }
    return item;
}

// Tries each suit card once in ascending order; honours are not tried, so the red dragon is never
// listed as a card to wait for.
template <class Predicate>
std::vector<BYTE> suitCardsWhere(Predicate completes) {
    std::vector<BYTE> cards;
    for (BYTE kind = 0; kind < kSuitKinds; ++kind) {
        if (completes(cardOf(kind))) cards.push_back(cardOf(kind));
    }
    return cards;
}

} // namespace

bool CGameLogic::AnalyseCard(const CardCounts& counts, Melds melds, AnalyseItemList& list) const {
    if (!hasWinningSize(counts, melds.size())) return false;
    const std::size_t before = list.size();
    forEachReading(counts, m_cbMagicIndex,
                   [&](const HandReading& reading) { list.push_back(describe(melds, reading, m_cbMagicIndex)); });
    return melds.size() == MAX_WEAVE ? list.size() > before : !list.empty();
}

bool CGameLogic::IsQiXiaoDui(const CardCounts& counts, Melds melds, BYTE card) const {
    return melds.empty() && formsPairs(withCard(counts, card), m_cbMagicIndex);
}

bool CGameLogic::IsDanDiao(const CardCounts& counts, BYTE card) const {
    // The wild cards are taken out before counting, so the pair must be two natural cards.
    const CardCounts natural = without(withCard(counts, card), m_cbMagicIndex);
    return totalOf(natural) == 2 && formsPairs(natural);
}

bool CGameLogic::IsQingYiSe(const CardCounts& counts, Melds melds, BYTE card) const {
    // Wild cards are left out, as the red dragon would otherwise add a colour of its own.
    return coloursOf(without(withCard(counts, card), m_cbMagicIndex), melds).count() <= 1;
}

bool CGameLogic::IsHuaZhu(const CardCounts& counts, Melds melds) {
    const Colours colours = coloursOf(counts, melds);
    return colours[CARD_COLOR_TONG] && colours[CARD_COLOR_WAN] && colours[CARD_COLOR_TIAO];
}

bool CGameLogic::IsHuaZhuEX(const CardCounts& counts, Melds melds, int queColor) {
    const Colours colours = coloursOf(counts, melds);
    // 0 means that no suit is chosen yet and gives false. The upper bound is needed because
    // reading a bitset past its size is undefined.
    return queColor > 0 && queColor < static_cast<int>(colours.size()) && colours[static_cast<std::size_t>(queColor)];
}

bool CGameLogic::IsPengPeng(const tagAnalyseItem& item) {
    return std::ranges::none_of(item.cbWeaveKind, [](BYTE kind) { return kind & kAnyChow; });
}

bool CGameLogic::IsDaiYao(const tagAnalyseItem& item) {
    for (std::size_t slot = 0; slot < MAX_WEAVE; ++slot) {
        // A run has an end card in one of its three places, so all are looked at: 7-8-9 passes by
        // its 9. In any other set the cards are alike and the centre is enough.
        const bool isRun = item.cbWeaveKind[slot] & kAnyChow;
        if (!(isRun ? std::ranges::any_of(item.cbCardData[slot], isTerminal) : isTerminal(item.cbCenterCard[slot])))
            return false;
    }
    return isTerminal(item.cbCardEye);
}

bool CGameLogic::IsJiangDui(const tagAnalyseItem& item) {
    return IsPengPeng(item) && isTwoFiveOrEight(item.cbCardEye) &&
           std::ranges::all_of(item.cbCenterCard, isTwoFiveOrEight);
}

void CGameLogic::getTingCardXZ(const CardCounts& counts, Melds melds, int queColor, std::vector<BYTE>& ready) const {
    ready = suitCardsWhere([&](BYTE card) {
        // No hand that still holds the missing suit wins, whatever its form.
        const CardCounts hand = withCard(counts, card);
        if (IsHuaZhuEX(hand, melds, queColor)) return false;
        // This test and the next add the card themselves, so they get `counts`; given `hand`, they
        // would count the card twice.
        if (IsQiXiaoDui(counts, melds, card)) return true;
        if (melds.size() == MAX_WEAVE && IsDanDiao(counts, card)) return true;

        // The list must be new for each card, since AnalyseCard appends to it and, with fewer than
        // four melds, takes any entry in it for a success.
        AnalyseItemList readings;
        // The three-suit test matters while queColor is 0, when the first test lets every hand
        // through. Once a suit is chosen, a hand that came this far holds two suits at most.
        return !IsHuaZhu(hand, melds) && AnalyseCard(hand, melds, readings);
    });
}

void CGameLogic::getTingCardHZ(const CardCounts& counts, Melds melds, std::vector<BYTE>& ready, bool bQiDui) {
    // Must come before the search, because the tests below read m_cbMagicIndex.
    SetMagicIndex(kindOf(XZDD_MAGIC_CARD));
    ready = suitCardsWhere([&](BYTE card) {
        const CardCounts hand = withCard(counts, card);
        // Only a yes or no is needed here, so no readings are collected as they are in
        // getTingCardXZ.
        return hasWinningSize(hand, melds.size()) &&
               ((bQiDui && IsQiXiaoDui(counts, melds, card)) || formsSetsAndPair(hand, m_cbMagicIndex));
    });
}

} // namespace XZDD
