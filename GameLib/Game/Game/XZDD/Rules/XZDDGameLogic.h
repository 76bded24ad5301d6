// The client's copy of the XZDD rules. The server decides; these only serve to draw a hand and to offer choices.
#pragma once

#include "GameLib/Game/Game/Mahjong/Rules/CardLogic.h"
#include "GameLib/Game/Game/Mahjong/Rules/ChiHuRight.h"
#include "GameLib/Game/Game/XZDD/Rules/XZDDCards.h"
#include "GameLib/Game/Yub/YubSingleton.h"

#include <vector>

/// The cards of one suit in a hand.
struct XZDD_Card_Info {
    int nCount = 0;
    int nColor = 0;
    std::vector<BYTE> kCardList;

    bool operator<(const XZDD_Card_Info& other) const { return nCount < other.nCount; }
};

namespace XZDD {

using mahjong::CardCounts;
using mahjong::Cards;
using mahjong::CChiHuRight;
using mahjong::tagGangCardResult;
using tagWeaveItem = XZDD_CMD_WeaveItem;
using Melds = std::span<const XZDD_CMD_WeaveItem>;

/// One way to read a hand as four sets and a pair: the player's melds first, then the sets among the concealed cards.
struct tagAnalyseItem {
    BYTE cbCardEye = 0;
    bool bMagicEye = false;
    std::array<BYTE, MAX_WEAVE> cbWeaveKind{};
    std::array<BYTE, MAX_WEAVE> cbCenterCard{};
    std::array<mahjong::WeaveCards, MAX_WEAVE> cbCardData{}; ///< The wild card, where one fills a place.
    std::array<bool, MAX_INDEX> bMagicFor{};                 ///< The kinds that a wild stands for.
};
using AnalyseItemList = std::vector<tagAnalyseItem>;

/// Counts are those of the concealed cards. A byte that is no card counts as absent.
class CGameLogic : public mahjong::CardLogic, public YubSingleton<CGameLogic> {
public:
    static constexpr std::size_t kWallSize = mahjong::kSuitKinds * mahjong::kCopiesPerKind;

    /// MAX_INDEX, as at first, for no wild card.
    void SetMagicIndex(BYTE index) { m_cbMagicIndex = index < MAX_INDEX ? index : MAX_INDEX; }
    bool IsMagicCard(BYTE card) const { return mahjong::isCard(card) && mahjong::kindOf(card) == m_cbMagicIndex; }

    // Cards

    using CardLogic::SwitchToCardData;
    /// Writes the wild cards and then the others in order, and returns their number.
    BYTE SwitchToCardData(const CardCounts& counts, std::array<BYTE, MAX_COUNT>& cards) const;

    /// False, and nothing changes, when a card is missing or would be the fifth of its kind.
    static bool RemoveCard(CardCounts& counts, BYTE card);
    static bool RemoveCard(CardCounts& counts, Cards cards);
    static bool AddCard(CardCounts& counts, Cards cards);

    /// Writes the incoming cards over the last ones.
    static bool ReplaceCardData(std::span<BYTE> cards, Cards incoming);
    static void GetCardWithColor(Cards cards, std::vector<BYTE>& first, std::vector<BYTE>& second,
                                 std::vector<BYTE>& third);
    /// Appends a bucket for each suit and sorts the list, fewest cards first.
    static void GetCardInfoList(Cards cards, std::vector<XZDD_Card_Info>& list);
    /// Fills `cards` with as many of the wall's first cards, shuffled.
    static void RandCardData(std::span<BYTE> cards);

    /// Writes the cards of a meld, the centre card first, and returns their number: 0 for a code that is no meld.
    static BYTE GetWeaveCard(BYTE kind, BYTE centre, mahjong::WeaveCards& cards);

    // Actions

    static BYTE GetUserActionRank(BYTE mask);
    static BYTE GetChiHuActionRank(const CChiHuRight& /*right*/) { return 0; }

    /// The action codes that the card allows.
    BYTE EstimateEatCard(const CardCounts& counts, BYTE card) const;
    BYTE EstimatePengCard(const CardCounts& counts, BYTE card) const;
    BYTE EstimateGangCard(const CardCounts& counts, BYTE card) const;
    BYTE AnalyseGangCard(const CardCounts& counts, Melds melds, tagGangCardResult& result) const;

    // Winning hands

    /// Appends every reading to the list. False for a hand of the wrong size, and when there is no reading.
    bool AnalyseCard(const CardCounts& counts, Melds melds, AnalyseItemList& list) const;

    /// Seven pairs, with the card.
    bool IsQiXiaoDui(const CardCounts& counts, Melds melds, BYTE card) const;
    /// Nothing but a pair, with the card.
    bool IsDanDiao(const CardCounts& counts, BYTE card) const;
    /// One colour only, with the card.
    bool IsQingYiSe(const CardCounts& counts, Melds melds, BYTE card) const;
    /// Cards of all three suits.
    static bool IsHuaZhu(const CardCounts& counts, Melds melds);
    /// Cards of the missing suit.
    static bool IsHuaZhuEX(const CardCounts& counts, Melds melds, int queColor);
    /// No runs.
    static bool IsPengPeng(const tagAnalyseItem& item);
    /// A one or a nine in every set and in the pair.
    static bool IsDaiYao(const tagAnalyseItem& item);
    /// No runs, and only twos, fives and eights.
    static bool IsJiangDui(const tagAnalyseItem& item);

    // Ready hands: `ready` is replaced by the suit cards that would complete the hand, ascending.

    /// With a missing suit, 0 before it is chosen: no card is listed after which the hand would still hold that suit.
    /// Seven pairs always win here.
    void getTingCardXZ(const CardCounts& counts, Melds melds, int queColor, std::vector<BYTE>& ready) const;
    /// With the red dragon as the wild card, which it stays from then on; seven pairs only when the room plays them.
    void getTingCardHZ(const CardCounts& counts, Melds melds, std::vector<BYTE>& ready, bool bQiDui);

private:
    static const std::array<BYTE, kWallSize> m_cbCardDataArray;
    BYTE m_cbMagicIndex = MAX_INDEX;
};

} // namespace XZDD
