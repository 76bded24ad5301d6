// A seat of the XZDD table: its melds, its wins, the missing suit and the swap, on top of what every mahjong seat has.
// The cards are in XZDDPlayer_Card.cpp, the swap in XZDDPlayer_HuanPai.cpp, the open hands in XZDDPlayer_Master.cpp.
#pragma once

#include "GameLib/Game/Game/Mahjong/MahjongSeat.h"
#include "GameLib/Game/Game/XZDD/Rules/CMD_XZDD.h"
#include "GameLib/Game/Game/XZDD/Rules/XZDDGameLogic.h"

class XZDDGameScence;

class XZDDPlayer final : public MahjongSeat {
public:
    /// How the three cards to swap are suggested.
    enum HuanPaiVariant {
        HUAN_PAI_SI_CHUAN = 0, ///< From the shortest suits, mixed if need be.
        HUAN_PAI_CHENG_DU = 1, ///< From the shortest suit that has three.
    };
    using CardNodes = std::vector<engine::Node*>;
    using Buckets = std::vector<XZDD_Card_Info>;

    XZDDPlayer(int idex, engine::Node* seatNode, const XZDDGameScence& table);

    void defaultState() override;
    /// Pops up a gain or a loss; nothing for 0.
    void showAddGold(int score);

    /// For the seat whose discard was won on.
    void runAniDianPao();
    void runAniZiMo();
    void runAniPeng();
    void runAniMingGang();
    void runAniAnGang();

    // The missing suit

    /// 0 is none; what is no suit is refused.
    void setQueColor(BYTE colour);
    BYTE getQueColor() const { return m_cbQueColor; }
    void showXuanQue(bool show);
    void showQueIcon_NoAni() { showQueIcon("QueColor_NoAni"); }
    void showQueIconAni() { showQueIcon("QueColorAni"); }
    void showQueIconAni_Reset() { showQueIcon("QueColorAni_Reset"); }

    // Melds and hand

    void setWeaveItem(XZDD::Melds melds);
    XZDD::Melds getWeaveItemArray() const { return m_kWeaveItemArray; }
    int getWeaveCount() const override { return static_cast<int>(m_kWeaveItemArray.size()); }
    /// Applies a pung or kong of this seat. False when it is refused.
    bool setOperateResoult(const XZDD_CMD_S_OperateResult* result);
    BYTE getGangCard(BYTE offered) const;
    /// For a self-drawn winning card, which goes to the row of wins.
    void removeHandCard(BYTE card);
    void sortHandCard();

    void showHandCard() override;
    void showHandCard(XZDD::Melds melds, mahjong::Cards cards);
    void showCard(mahjong::Cards cards) override;
    using MahjongSeat::showCard;

    void showTingCard();
    using MahjongSeat::showTingCard;
    void hideTingCard() { showReadyCards({}); }

    // Greying, which keeps the local player from picking a card

    void blackAllHandCard(bool grey);
    /// Leaves the cards of that colour bright.
    void blackHandCardByColor(int colour);
    /// While the hand holds cards of the missing suit, only they may be discarded.
    void blackHandCardByQueColor();

    // Wins. Play goes on after one, so a seat can have several.

    void setHasHu(bool won) { m_bHasHu = won; }
    bool getHasHu() const { return m_bHasHu; }
    /// A card other than 0 joins the row of wins as well.
    void setChiHuCard(BYTE card);
    BYTE getChiHuCard() const { return m_cbChiHuCard; }
    void clearChiHuCard();
    void showChiHuCard();
    void showHuPai(bool faceDown);
    void showJieSuanCard(engine::Node* row, XZDD::Melds melds, mahjong::Cards cards);

    // Raising cards

    void standUpCard(BYTE card, bool unused);
    engine::Node* getCardNodeByCard(BYTE card) const;
    /// Appends, for each card, a node that holds it and is not in the list yet.
    void getCardNodeByCard(mahjong::Cards cards, CardNodes& nodes) const;
    static bool isHave(const CardNodes& nodes, const engine::Node* node);
    /// Replaces the list by the raised cards, and returns the colour of the first, or 0.
    BYTE getUpCardList(std::vector<BYTE>& cards) const;

    // The swap of three cards

    /// Raises a suggestion.
    void showHuanPai(int variant);
    /// No cards unless the buckets are those of a dealt hand.
    std::vector<BYTE> setHuanPaiSiChuan(const Buckets& buckets);
    std::vector<BYTE> setHuanPaiChengDu(const Buckets& buckets);
    BYTE getMastKindColor() const { return m_cbMastKindColor; }
    /// The first suggested card, from that one on, that the player has lowered again; or 0.
    BYTE getDefuaultHuanValue(int index) const;
    /// Takes the raised cards as those to give away. False, after telling the player, unless they are three.
    bool getHuanCards(XZDD_HuanCards& cards);
    /// Puts the received cards in the place of those given away.
    void setHuanPai(const XZDD_HuanCards& received);

    /// When dice decide the swap, the server names both sides of it, and the hand changes once the dice lie still.
    void saveRemoveHuanPai(const XZDD_HuanCards& given);
    void saveHuanPai(const XZDD_HuanCards& received) { m_cbSaveHuanCard = received; }
    void setHuanPai_ChengDu() { setHuanPai(m_cbSaveHuanCard); }

    // Open hands, for the master panel

    void setMingPai(bool faceUp) { m_bMingPai = faceUp; }
    void setMaskHandCard(const std::vector<XZDD_MasterHandCardInfo>& hands);
    void setHandCard_EX(mahjong::Cards cards);

private:
    void init() { PlayerLeave(); }
    bool knowsCards() const override { return MahjongSeat::knowsCards() || m_bMingPai; }
    void speakCard(BYTE card) const override;
    void runAnimation(std::string_view templateName, std::string_view effect, std::string_view voice);
    void showQueIcon(std::string_view action);

    bool addMeld(const XZDD_CMD_WeaveItem& meld);
    bool applyKong(const XZDD_CMD_S_OperateResult& result);
    bool applyPung(const XZDD_CMD_S_OperateResult& result);
    std::vector<BYTE> suggest(const Buckets& buckets, int shortestUsable);
    void raiseForSwap(mahjong::Cards cards);

    const XZDDGameScence& m_scene;
    std::vector<XZDD_CMD_WeaveItem> m_kWeaveItemArray;
    std::vector<BYTE> m_kChiHuCardList;
    std::vector<engine::Weak<engine::Node>> m_kUpCardList;
    XZDD_HuanCards m_cbHuanCard{};     ///< To give away.
    XZDD_HuanCards m_cbSaveHuanCard{}; ///< Received, and not yet in the hand.
    BYTE m_cbMastKindColor = 0;        ///< The longest suit when the suggestion was made.
    BYTE m_cbQueColor = 0;
    BYTE m_cbChiHuCard = 0;
    bool m_bMingPai = false;
    bool m_bHasHu = false;
};
