// What both mahjong tables are: four permanent seats around the local player, whose hand takes touches.
#pragma once

#include "GameLib/Game/Game/GameBase.h"
#include "GameLib/Game/Game/Mahjong/MahjongSeat.h"
#include "GameLib/Game/Game/Mahjong/TableWidgets.h"
#include "GameLib/Game/Widget/ButtonHandler.h"

#include <span>
#include <utility>

// The option bits that mean the same at both tables
inline constexpr int OPTION_ROOM_SCORE_FROM_1000 = 2; ///< Seats show the room's score plus 1000.
inline constexpr int OPTION_ROOM_SCORE = 4;           ///< Seats show the room's score, not the user's own.
inline constexpr int OPTION_RETURN_HOME = 7;          ///< The room totals lead home instead of to another room.
inline constexpr int OPTION_TING_HINTS = 8;           ///< The cards that would complete the hand are shown.

class MahjongTable : public GameBase {
public:
    virtual MahjongSeat& seatView(int viewIndex) const = 0;
    /// Null for a chair that does not exist. Until the local player has sat down, every chair is the local seat.
    MahjongSeat* seatOfChair(int chair) const;
    static constexpr int viewOf(int chair, int localChair) { return (localChair - chair + MAX_PLAYER) % MAX_PLAYER; }

    engine::Node* widget(std::string_view name);

    /// False when a file of the table's layout or texts could not be read: the table is then not to be entered.
    bool hasWholeLayout() const { return m_wholeLayout; }

    /// Handlers are bound to a name on every screen, and the tables share names; these hear only this table's widgets.
    void bindButton(std::string_view name, ButtonHandler handler);
    void bindButtonPress(std::string_view name, ButtonHandler handler);
    template <class T>
    void bindButton(std::string_view name, T* target, ButtonMethod<T> method) {
        bindButton(name, bindButtonHandler(target, method));
    }

    GamePlayer* CreatePlayer(IClientUserItem* item) override;
    /// The seats stay; the local one leaves when the link is lost.
    void DeletePlayer(GamePlayer* player) override;
    bool OnEventGameMessage(int sub, const void* data, int size) override;

    /// Opens the card of the player whose head was tapped.
    void ButtonPlayerHeadClick(engine::RefCounted* sender, WidgetUserInfo* info);

    // The first finger on the table. A tap raises a card, and a second tap or a drag upwards discards it.

    virtual bool ccTouchBegan(engine::Point location) = 0;
    void ccTouchMoved(engine::Point delta);
    void ccTouchEnded(engine::Point location);
    /// Only asks the server; the hand changes when it answers.
    virtual void SendOutCard(engine::Node* card) = 0;

protected:
    /// A card that is let go above `discardHeight` is discarded. After a message of one of the sub commands that
    /// `playMovesOn`, the server has dealt with the local player's discard, if there was one; the list is the table's
    /// own constant, which outlives it.
    MahjongTable(DWORD variant, DWORD options, float discardHeight, std::span<const int> playMovesOn);

    /// True once a turn, when the local player's discard may go: the server would refuse a second one or, when it
    /// crossed the next deal on a slow link, take it as the discard of the next turn. Until the play moves on, or the
    /// link is lost, the hand takes no touch and no other discard goes.
    bool takeDiscard() { return !std::exchange(m_discardSent, true); }
    /// Between hands, on a restore and when the link is lost no discard is awaited any longer.
    void forgetSentDiscard() { m_discardSent = false; }

    /// As seatOfChair(), for a chair that a message names: one that does not exist is reported.
    MahjongSeat* namedSeat(int chair) const;

    /// The local player's turn has come to this touch. True when a drag may follow.
    bool pickCard(engine::Point location);
    void dropHeldCard() { m_pTouchCardNode = nullptr; }

    /// The ready panel is for a local player who is not ready yet.
    void upSelfFreeReadState();
    void hideEnlargedDiscards() const;
    /// Hides the turn pointers and stops the countdown at 0.
    void defaultPlayerActionState();
    void hideTurnPointers();
    /// Lights the pointer of the seat's chair, which faces the seat.
    void showTurnPointer(const MahjongSeat& seat);
    void countDownWall(int drawn);
    /// The card that the last offer to the local player was about.
    BYTE notifiedCard() const;
    void setNotifiedCard(int card);
    /// The dial turns to put the local chair's wind at the bottom.
    void upSelfPlayerInfo() override;

    /// Builds a file of the table's layout under the node, or reads a file of its texts.
    void readLayout(const std::string& file, engine::Node* root);
    void readTexts(const std::string& file);

private:
    ButtonHandler onlyForOwnWidgets(ButtonHandler handler);
    void turnDialTo(const MahjongSeat& seat);
    /// Null once a redraw has replaced the card.
    engine::Node* heldCard() const;

    const float m_discardHeight;
    const std::span<const int> m_playMovesOn;
    bool m_discardSent = false;
    engine::Weak<engine::Node> m_pTouchCardNode;
    engine::Point m_kTouchStartPos;
    bool m_wholeLayout = true;
};
