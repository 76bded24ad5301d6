// What a seat is at both mahjong tables: the player's marks and bubbles, the concealed hand and the discards.
// There is one for each place on the screen; view 0 is the local player's. Melds are left to each game.
#pragma once

#include "GameLib/Game/Game/GamePlayer.h"
#include "GameLib/Game/Game/Mahjong/CardNodes.h"
#include "GameLib/Game/Game/Mahjong/OutCardInfo.h"

class GameBase;

/// Where a game keeps what its seats show and play.
struct SeatAssets {
    mahjong::CardTemplates templates;
    std::string_view soundFolder;
    std::string_view talkFolder;
};

class MahjongSeat : public GamePlayer {
public:
    /// The heights of the local player's cards.
    static constexpr float kLoweredY = 70;
    static constexpr float kRaisedY = 110;

    int getIdex() const { return m_iIdex; }
    bool isLocal() const { return m_iIdex == 0; }
    /// The user's chair or, in a replay, the recorded one. Always a chair that exists: 0 for an empty seat.
    int chair() const;
    engine::Node* getPlayerNode() const { return m_pSeatNode; }

    // The player

    void PlayerEnter() override;
    void PlayerLeave() override;
    void upPlayerInfo() override;
    void upPlayerState() override;
    void showTalkState(const CMD_GR_C_TableTalk* talk) override;

    /// Shows the default head until the player's own, if there is one, has arrived.
    void showHead(const std::string& url, DWORD userId);

    /// Clears the seat for a new hand.
    virtual void defaultState() = 0;
    virtual void startGame();
    void startGameNoTime();
    virtual void EndGame();

    /// In a replay every hand is known and lies face up.
    void setGameRecord(bool replay) { m_bGameRecord = replay; }
    void setRecordedChair(int recordedChair) { m_recordedChair = recordedChair; }
    void setZhuang();
    /// These two show the image that the widget keeps under the key.
    void showStatusImagic(std::string_view key);
    void showEffect(std::string_view key);

    // The hand. What would overrun it is refused, with a failed check.

    mahjong::Cards handCards() const { return std::span(m_cbHandCardData).first(m_cbHandCardCount); }
    virtual int getWeaveCount() const = 0;
    /// Whether the hand holds a drawn or claimed card beyond its thirteen.
    bool holdsNewCard() const { return m_cbHandCardCount + mahjong::kSetSize * getWeaveCount() >= MAX_COUNT; }

    /// Does not redraw.
    virtual void setHandCard(mahjong::Cards cards);
    /// Puts the card at the end of the hand, and redraws. False, after a failed check, when the hand is full.
    bool addNewInCard(int card);
    BYTE getNewInCard() const { return m_cbHandCardData[drawPosition()]; }

    /// Builds the nodes of the melds and the hand anew.
    virtual void showHandCard() = 0;
    /// Lays the nodes that are there face up.
    virtual void showCard(mahjong::Cards cards);
    void showCard() { showCard(handCards()); }
    static void setCardImagic(engine::Node* node, int card, std::string_view prefix);
    /// Fills the strip of the cards that would complete the hand.
    void showTingCard(engine::Node* strip, mahjong::Cards cards) const;

    // Picking a card

    engine::Node* getTouchCardNode(engine::Point location) const;
    /// 0 for a node that is not in the hand.
    BYTE getTouchCardVlaue(const engine::Node* node) const;
    void seatDownCard();
    /// Raises a lowered card and lowers any other.
    static void ClickCard(engine::Node* node);

    // Discards

    /// A discard as it happens: it leaves the hand, joins the rows, is shown enlarged and is spoken.
    void sendOutCard(int card);
    /// Adds it to the rows, and no more. Null when it is refused.
    engine::Node* addHandOutCard(int card);
    /// Shows the last discard enlarged; a card below 0 hides it again.
    void setActOutCard(int card, bool fromHand = true);
    void showMJPoint();
    /// Takes the last discard away, if it is that card.
    void removeHandOutCard(BYTE card);
    /// The same for a discard that another player has claimed; its enlarged copy goes too.
    void giveUpDiscard(BYTE card);

    /// At the local seat, the strip of the cards that would complete the hand; none hides it.
    void showReadyCards(mahjong::Cards cards);

protected:
    MahjongSeat(int viewIndex, engine::Node* seatNode, const GameBase& table, const SeatAssets& assets);

    /// For the other players' seats the bytes of the hand mean nothing, and only their number is kept up.
    virtual bool knowsCards() const { return isLocal() || m_bGameRecord; }
    virtual void speakCard(BYTE card) const = 0;

    engine::Node* widget(std::string_view name) const;
    std::vector<engine::Node*> handCardNodes() const;
    std::span<BYTE> hand() { return std::span(m_cbHandCardData).first(m_cbHandCardCount); }

    /// What defaultState() does at both tables.
    void resetSeat();
    void layOutCards(const std::vector<mahjong::MeldFaces>& melds, mahjong::Cards cards);

    /// Both are for after the meld has been recorded.
    void takeClaimingCards(mahjong::Cards cards);
    void takeKongCards(BYTE card);
    bool takeFromHand(BYTE card);

    const mahjong::CardTemplates& templates() const { return m_assets.templates; }

private:
    std::size_t drawPosition() const;
    void showPhrase(const std::string& text);
    void showBubble(const std::string& text);
    void showEmoticon(const std::string& file);

    const int m_iIdex;
    const engine::Strong<engine::Node> m_pSeatNode;
    const GameBase& m_table;
    const SeatAssets m_assets;

    std::array<BYTE, MAX_COUNT> m_cbHandCardData{};
    BYTE m_cbHandCardCount = 0;
    std::vector<OutCardInfo> m_kOutCardList;
    engine::Weak<engine::Node> m_pLastOutCard;
    bool m_bGameRecord = false;
    int m_recordedChair = 0;
};
