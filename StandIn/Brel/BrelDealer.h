// Plays the hands of a Brel room: 136 cards, the first win ends a hand, and its winner is the next banker.
#pragma once

#include "StandIn/Brel/BrelRules.h"
#include "StandIn/Mahjong/Offers.h"
#include "StandIn/Mahjong/Wall.h"

namespace standin {

class BrelDealer final : public Dealer {
public:
    explicit BrelDealer(Table& table);

    void startHand() override;
    /// Thirteen cards go to each chair in turn, from chair 0; the next is the banker's first draw.
    void startHand(Wall wall);
    bool onMessage(Chair chair, WORD sub, const Payload& payload) override;
    GameScene scene(Chair chair) const override;
    void onReturn(Chair chair) override;

    // The hand in play or, between hands, the last one

    bool isPlaying() const { return m_hand.phase != Phase::Over; }
    const ByChair<SeatCards>& seats() const { return m_hand.seats; }
    const SeatCards& cards(Chair chair) const { return m_hand.seats.at(chair); }
    const Wall& wall() const { return m_hand.wall; }
    /// The cards drawn after two-card kongs. Only one that wins ever enters a hand; none enters the discards.
    const std::vector<BYTE>& setAside() const { return m_hand.setAside; }
    bool awaits(Chair chair) const { return m_autopilot.awaits(chair); }
    Offer offer(Chair chair) const { return m_offers.to(chair); }
    /// What a bot would do in the place of a chair that is awaited.
    Move botMove(Chair chair) const;

private:
    enum class Phase {
        SmallWins, ///< Those who were dealt one declare it or pass.
        Turn,      ///< The mover holds fourteen cards.
        Claims,    ///< The others answer the mover's discard.
        KongDraw,  ///< The mover has drawn the two cards of a two-card kong.
        Over,
    };

    struct Hand {
        Phase phase = Phase::Over;
        Wall wall;
        ByChair<SeatCards> seats;
        std::vector<BYTE> setAside;
        Chair mover = 0;
        BYTE drawn = 0;
        bool drewAfterKong = false;
        std::optional<Chair> lastDiscarder; ///< Until the discard is claimed.
        ByChair<DWORD> rights{};
        HandResult result;
        BrelMJGameRecord record;
    };

    /// A person at the table whose time has run out passes an offer. In their turn they discard as a bot would, and
    /// the trustee plays on.
    void lapse(Chair chair);

    // The players' moves. False refuses one.
    bool onDiscard(Chair chair, BYTE card);
    bool onOperation(Chair chair, DWORD code, BYTE card);
    bool onSmallWin(Chair chair, DWORD code);
    bool onGiveBack(const CMD_C_CSGangOutCard& given);

    // The course of a hand
    void enter(Phase phase);
    void offerSmallWins();
    void draw(Chair chair, bool afterKong = false);
    Offer offerOnDraw() const;
    void passTurn();
    void awaitDiscard();
    void offerDiscard(BYTE card);
    void answerDiscard(Claim claim);
    void grantMeld(Claim claim);
    void declareKong(DWORD code, BYTE card);
    void drawAfterKong(DWORD code);
    void drawTwo();
    mahjong::Cards kongDraw() const;
    void winWithKongDraw(BYTE card);

    // Scores and the end
    void pay(Chair from, Chair to, int points);
    void collectFromAll(Chair to, int points);
    void settleKong(Chair provider, bool exposed);
    void winByDraw();
    void winByDiscard(Chair winner);
    void finish(std::optional<Chair> winner);

    // What the clients and the replay are told
    void announceStart();
    void announceDraw(BYTE card, DWORD actions);
    void announceKongDraw();
    void announceDiscard(BYTE card);
    void announceMeld(Chair provider, DWORD code, BYTE card);
    void announceWin(Chair winner, BYTE card);
    void announceEnd(std::optional<Chair> winner);
    void sendOffer(Chair chair);
    void record(mahjong::RecordedActionType type, Chair chair, Chair provider, BYTE card, DWORD code = 0);

    Table& m_table;
    Autopilot m_autopilot;
    Offers m_offers{m_autopilot, BrelMJ_ACTION_HU};
    Chair m_banker = 0;
    Hand m_hand;
};

} // namespace standin
