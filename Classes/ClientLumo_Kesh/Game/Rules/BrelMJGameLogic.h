// The client's copy of the Brel rules. The server decides; these only serve to draw a hand and to offer choices.
#pragma once

#include "Classes/ClientLumo_Kesh/Game/Rules/BrelMJCards.h"
#include "GameLib/Game/Game/Mahjong/Rules/CardLogic.h"
#include "GameLib/Game/Game/Mahjong/Rules/ChiHuRight.h"
#include "GameLib/Game/Yub/YubSingleton.h"

#include <vector>

namespace BrelMJ {

using mahjong::CardCounts;
using mahjong::CChiHuRight;
using mahjong::tagGangCardResult;
using Melds = std::span<const CMD_WeaveItem>;

/// One way to read a hand as four sets and a pair: the player's melds first, then the sets among the concealed cards.
struct tagAnalyseItem {
    BYTE cbCardEye = 0;
    bool bMagicEye = false; ///< No card is wild in this game.
    std::array<DWORD, MAX_WEAVE> dwWeaveKind{};
    std::array<BYTE, MAX_WEAVE> cbCenterCard{};
    std::array<mahjong::WeaveCards, MAX_WEAVE> cbCardData{};
};
using AnalyseItemList = std::vector<tagAnalyseItem>;

class CGameLogic : public mahjong::CardLogic, public YubSingleton<CGameLogic> {
public:
    /// Writes the cards of a meld, the centre card first, and returns their number: 0 for a code that is no meld.
    static BYTE GetWeaveCard(DWORD kind, BYTE centre, mahjong::WeaveCards& cards);

    /// BrelMJ_ACTION_GANG or 0.
    static DWORD EstimateGangCard(const CardCounts& counts, BYTE card);
    static DWORD AnalyseGangCard(const CardCounts& counts, Melds melds, tagGangCardResult& result);

    /// Whether the hand and the card are seven pairs.
    static bool IsQiXiaoDui(const CardCounts& counts, Melds melds, BYTE card);

    /// Appends every reading to the list. False for a hand of the wrong size, and when there is no reading.
    static bool AnalyseCard(const CardCounts& counts, Melds melds, AnalyseItemList& list);

    /// Replaces `ready` by the cards that would complete the hand, ascending, also those of which none is left.
    static void getTingCardHZ(const CardCounts& counts, Melds melds, std::vector<BYTE>& ready);
};

} // namespace BrelMJ
