// Enumerates the hands that hold only the first suit: the ones with the most readings.
#pragma once

#include "GameLib/Game/Game/Mahjong/Rules/Cards.h"

template <class Visitor>
void forEachOneSuitHand(int cards, const Visitor& visit, mahjong::CardCounts counts = {}, int kind = 0) {
    if (cards == 0) return visit(counts);
    if (kind == mahjong::kSuitSize) return;
    for (BYTE copies = 0; copies <= mahjong::kCopiesPerKind && copies <= cards; ++copies) {
        counts[kind] = copies;
        forEachOneSuitHand(cards - copies, visit, counts, kind + 1);
    }
}
