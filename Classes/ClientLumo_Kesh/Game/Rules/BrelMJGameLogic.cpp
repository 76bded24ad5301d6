/*
 * Judges hands of this game by adapting its melds and kong codes to the shared mahjong rules.
 * Hands come in as counts by kind of card, and melds as a separate list. getTingCardHZ tries one
 * more card of each kind and asks IsQiXiaoDui and AnalyseCard whether the result wins.
 */
#include "Classes/ClientLumo_Kesh/Game/Rules/BrelMJGameLogic.h"

#include "GameLib/Game/Game/Mahjong/Rules/HandAnalysis.h"

namespace BrelMJ {

using namespace mahjong;

namespace {

tagAnalyseItem describe(Melds melds, const HandReading& reading) {
    tagAnalyseItem item;
    item.cbCardEye = cardOf(reading.pairKind);
    std::size_t slot = 0;
    // Melds fill the first slots and the sets of the concealed cards follow, so together they must
    // fit the item's arrays.
    const auto add = [&](DWORD kind, BYTE centre) {
        item.dwWeaveKind[slot] = kind;
        item.cbCenterCard[slot] = centre;
        CGameLogic::GetWeaveCard(kind, centre, item.cbCardData[slot++]);
    };
    for (const CMD_WeaveItem& meld : melds)
        add(meld.kind(), meld.cbCenterCard);
    for (const tagKindItem& set : reading.sets)
        add(set.cbWeaveKind, set.cbCenterCard);
    return item;
}

} // namespace

BYTE CGameLogic::GetWeaveCard(DWORD kind, BYTE centre, WeaveCards& cards) {
    // The shared rules know one kind of kong, so the three codes of this game are reduced to it.
    return expandMeld(isKong(kind) ? kKong : kind, centre, cards);
}

DWORD CGameLogic::EstimateGangCard(const CardCounts& counts, BYTE card) {
    // Three in the hand and the offered card make four.
    return countOf(counts, card) == kSetSize ? BrelMJ_ACTION_GANG : BrelMJ_ACTION_NULL;
}

DWORD CGameLogic::AnalyseGangCard(const CardCounts& counts, Melds melds, tagGangCardResult& result) {
    return findKongs(counts, melds, MAX_INDEX, result);
}

bool CGameLogic::IsQiXiaoDui(const CardCounts& counts, Melds melds, BYTE card) {
    // A hand of pairs must be fully concealed, so one meld rules it out.
    return melds.empty() && formsPairs(withCard(counts, card));
}

bool CGameLogic::AnalyseCard(const CardCounts& counts, Melds melds, AnalyseItemList& list) {
    // A hand of the wrong size is turned away before any reading is sought.
    if (!hasWinningSize(counts, melds.size())) return false;
    const std::size_t before = list.size();
    // Readings are added to the list, which is not cleared here.
    forEachReading(counts, MAX_INDEX, [&](const HandReading& reading) { list.push_back(describe(melds, reading)); });
    return melds.size() == MAX_WEAVE ? list.size() > before : !list.empty();
}

void CGameLogic::getTingCardHZ(const CardCounts& counts, Melds melds, std::vector<BYTE>& ready) {
    ready.clear();
    AnalyseItemList readings;
    for (BYTE kind = 0; kind < MAX_INDEX; ++kind) {
        const BYTE card = cardOf(kind);
        // Cleared for each kind, or a reading found for one card would make the later ones look
        // ready too.
        readings.clear();
        if (IsQiXiaoDui(counts, melds, card) || AnalyseCard(withCard(counts, card), melds, readings))
            ready.push_back(card);
    }
}

} // namespace BrelMJ
