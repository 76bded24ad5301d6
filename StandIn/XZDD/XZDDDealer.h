// Plays the hands of an XZDD room. A hand goes on after a win, until three players have won or the wall is empty; its
// first winner is the next banker.
#pragma once

#include "StandIn/Mahjong/Offers.h"
#include "StandIn/Mahjong/Wall.h"
#include "StandIn/XZDD/XZDDRules.h"

namespace standin {

class XZDDDealer final : public Dealer {
public:
    enum class Phase {
        Swap,        ///< Everyone hands in three cards.
        Dice,        ///< The cards have been swapped, and the clients are still showing it.
        MissingSuit, ///< Everyone names one.
        Turn,        ///< The mover holds fourteen cards.
        Claims,      ///< The others answer the mover's discard.
        Over,
    };

    /// To choose the missing suit, after which the dealer chooses for whoever has not.
    static constexpr BYTE kChoiceSeconds = 15;

    explicit XZDDDealer(Table& table);

    void startHand() override;
    /// Thirteen cards go to each chair in turn, from chair 0; the next is the banker's first draw.
    void startHand(Wall wall);
    bool onMessage(Chair chair, WORD sub, const Payload& payload) override;
    GameScene scene(Chair chair) const override;
    void onReturn(Chair chair) override;

    // The hand in play or, between hands, the last one

    Phase phase() const { return m_hand.phase; }
    const xzdd::Seat& cards(Chair chair) const { return m_hand.seats.at(chair); }
    const Wall& wall() const { return m_hand.wall; }
    bool awaits(Chair chair) const { return m_autopilot.awaits(chair); }
    Offer offer(Chair chair) const { return m_offers.to(chair); }
    /// What the last settlement said.
    const XZDD_AllEndInfo& settlement() const { return m_hand.end; }
    /// What a bot would do in the place of a chair that is awaited.
    Move botMove(Chair chair) const;

private:
    using Amounts = std::vector<SCORE>; ///< By chair.

    struct Hand {
        Phase phase = Phase::Over;
        Wall wall;
        ByChair<xzdd::Seat> seats;
        ByChair<XZDD_HuanCards> handedIn{};
        bool swapsByDice = false;
        Chair mover = 0;
        BYTE drawn = 0;                     ///< 0 when the mover's turn began with a pung.
        int kongTakings = 0;                ///< Of the kong that the mover has made in this turn; 0 for none.
        std::optional<Chair> lastDiscarder; ///< Until the discard is claimed.
        XZDD_AllEndInfo end;
        HandResult result;
        XZDDGameRecord record;
    };

    xzdd::Rules rules() const { return xzdd::Rules(m_table.rules()); }
    void playFor(Chair chair);
    Move discardFor(Chair chair) const;
    void enter(Phase phase);

    // The players' moves. False refuses one.
    bool onHandIn(Chair chair, const XZDD_HuanCards& cards);
    bool onMissingSuit(Chair chair, BYTE suit);
    bool onDiscard(Chair chair, BYTE card);
    bool onOperation(Chair chair, BYTE code, BYTE card);

    // Before the first draw
    void openSwap();
    void swapCards();
    void openMissingSuit();
    void beginPlay();

    // The course of play
    void draw(Chair chair);
    Offer offerOnDraw() const;
    void passOffer();
    void passTurn(Chair from);
    void awaitDiscard();
    void discard(BYTE card);
    void answerDiscard(Claim claim);
    void grantMeld(Claim claim);
    void declareKong(BYTE card);

    // Scores and the end
    void pay(Amounts& row, Chair from, Chair to, int points);
    Amounts collect(Chair to, Chair provider, int points);
    void settleKong(Chair provider, bool exposed);
    void winByDraw();
    void winByDiscard(Chair winner);
    void settleWin(Chair winner, BYTE card, xzdd::Worth worth);
    void playOnAfterWin(Chair winner);
    void settlePenalties();
    void finish();

    // What the clients and the replay are told
    XZDD_CMD_S_StateHuanPai openingScene(Chair chair) const;
    XZDD_CMD_S_StatusPlay playScene(Chair chair) const;
    void announceStart();
    void announceDraw(BYTE card, DWORD actions);
    void announceMeld(Chair provider, BYTE code, BYTE card);
    void announcePayment(XZDD_CMD_S_GangScore payment);
    void announceEnd();
    void sendOffer(Chair chair);
    void record(mahjong::RecordedActionType type, Chair chair, Chair provider, BYTE card, BYTE code = 0);

    Table& m_table;
    Autopilot m_autopilot;
    Offers m_offers{m_autopilot, XZDD_ACTION_HU};
    Chair m_banker = 0;
    int m_handsDealt = 0;
    Hand m_hand;
};

} // namespace standin
