// A seat of the Brel table: its melds, its win and its own marks, on top of what every mahjong seat has.
#pragma once

#include "Classes/ClientLumo_Kesh/Game/Rules/BrelMJGameLogic.h"
#include "GameLib/Game/Game/Mahjong/MahjongSeat.h"

struct CMD_S_OperateResult;

class BrelMJPlayer final : public MahjongSeat {
public:
    BrelMJPlayer(int viewIndex, engine::Node* seatNode, const GameBase& table);

    void PlayerLeave() override;
    void defaultState() override;
    void startGame() override;
    void EndGame() override;
    /// The mark of a seat that the server plays for.
    void setTuoGuan(bool trustee);
    /// The mark of the room's owner.
    void showFangZhu(bool owner);

    void runAniDianPao() { runAnimation("hu", "HuAni"); }
    void runAniZiMo() { runAnimation("zimo", "HuAni"); }
    void runAniPeng() { runAnimation("peng", "PengAni"); }
    void runAniMingGang() { runAnimation("gang", "GangAni"); }
    void runAniAnGang() { runAnimation("gang", "GangAni"); }
    void runAniChi() { runAnimation("chi", "ChiAni"); }

    /// Sorts the hand as well.
    void setHandCard(mahjong::Cards cards) override;
    void setWeaveItem(BrelMJ::Melds melds);
    int getWeaveCount() const override { return static_cast<int>(m_melds.size()); }
    /// Applies a chow, pung or kong of this seat. False when it is refused.
    bool setOperateResoult(const CMD_S_OperateResult* result);
    BYTE getGangCard(BYTE notifiedCard) const;

    void setChiHuCard(BYTE card) { m_winningCard = card; }
    BYTE getChiHuCard() const { return m_winningCard; }

    void showHandCard() override;
    void showHandCard(BrelMJ::Melds melds, mahjong::Cards cards, int ownChair);
    /// Lays the hand face down, but for the card of a win on a discard.
    void showHuPai(bool selfDrawn);
    /// The winning card moves to the end.
    void showCard(mahjong::Cards cards) override;
    using MahjongSeat::showCard;
    void showJieSuanCard(engine::Node* row, BrelMJ::Melds melds, mahjong::Cards cards) const;
    void showTingCard();
    using MahjongSeat::showTingCard;

private:
    void init() { PlayerLeave(); }
    void speakCard(BYTE card) const override;
    void runAnimation(const std::string& voice, std::string_view imageKey);
    bool addMeld(const CMD_WeaveItem& meld);
    bool applyKong(const CMD_S_OperateResult& result);
    bool applyClaim(const CMD_S_OperateResult& result);

    std::vector<CMD_WeaveItem> m_melds;
    BYTE m_winningCard = 0;
};
