/*
 * Turns the moves that the dealer's bot would make for chair 0 into touches on the client's table,
 * and reads back the tiles and scores to compare. playOneMove asks the dealer for the move and
 * hands it to discardByTouch or answerOffer; playHand repeats this until the hand ends. A call
 * makes at most a step towards the move: while the dealer goes on waiting, the next call asks
 * again and continues from what the table then shows. The file also makes up a short replay.
 */
#include "Tests/Classes/BrelPlay.h"

#include "Classes/LumoGameManager.h"
#include "GameLib/Game/Game/Mahjong/MahjongSeat.h"
#include "GameLib/Game/Game/Mahjong/MahjongTable.h"
#include "Tests/Support/Net/StackedWall.h"

#include <stdexcept>

namespace {

// A bound on the passes of playHand's loop, of which many only run a frame, so that a hand that
// stands still ends in an exception.
constexpr int kMovesInAHand = 2000;

// The chow is not in the table, because its codes share one button and may need a choice from a
// panel.
struct OfferButton {
    DWORD code;
    std::string_view name;
};
constexpr OfferButton kOfferButtons[] = {
    {BrelMJ_ACTION_NULL, "BrelMJButton_GuoAction"},       {BrelMJ_ACTION_PENG, "BrelMJButton_PengAction"},
    {BrelMJ_ACTION_GANG, "BrelMJButton_GangAction"},      {BrelMJ_ACTION_BU, "BrelMJButton_BuAction"},
    {BrelMJ_ACTION_CS_GANG, "BrelMJButton_GangCS"},       {BrelMJ_ACTION_HU, "BrelMJButton_HuAction"},
    {BrelMJ_ACTION_XIAO_HU, "BrelMJButton_XiaoHuAction"},
};

std::string pointText(engine::Point point) {
    return std::to_string(point.x) + " " + std::to_string(point.y);
}

} // namespace

// The cast is to a reference, so a room of another game throws std::bad_cast instead of giving a
// null pointer.
standin::BrelDealer& brelDealer(const standin::Room& room) {
    return dynamic_cast<standin::BrelDealer&>(room.dealer());
}

// True says that the dealer was waiting, not that it has taken the move. When the table is not
// ready for the touch, only a frame runs, and the caller is expected to call again.
bool BrelByTouch::playOneMove() {
    const standin::BrelDealer& dealer = m_dealer();
    if (!dealer.awaits(0)) return false;
    const standin::Move move = dealer.botMove(0);
    if (move.sub == SUB_C_OUT_CARD) {
        discardByTouch(move.payload.as<CMD_C_OutCard>().value().cbCardData);
    } else if (move.sub == SUB_C_OPERATE_CARD) {
        answerOffer(move.payload.as<CMD_C_OperateCard>().value().dwOperateCode);
    } else if (move.sub == SUB_C_XIAO_HU) {
        answerOffer(move.payload.as<CMD_C_XiaoHu>().value().dwOperateCode);
    } else {
        m_client.run("frames 1"); // The two cards of a kong go back by themselves.
    }
    return true;
}

void BrelByTouch::playHand() {
    if (!m_client.runUntil([&] { return m_dealer().isPlaying(); })) throw std::runtime_error("no hand was dealt");
    for (int moves = 0; m_dealer().isPlaying(); ++moves) {
        if (moves == kMovesInAHand) throw std::runtime_error("the hand does not end");
        if (!playOneMove()) m_client.run("frames 1");
    }
}

void BrelByTouch::discardByTouch(BYTE card) {
    const engine::Node* tile = m_client.shows("SelfActionNode") ? nullptr : tileInHand(card);
    // No tile is tapped while actions are on offer or when the card is not found in the hand. The
    // comma with void() gives the expression the type void, so that a void function may return it.
    if (!tile) return m_client.run("frames 1"), void();
    // The first tap raises the tile, and a tap on a raised tile discards it.
    m_client.run("tap-at " + pointText(tile->worldBoundingBox().centre()));
}

void BrelByTouch::answerOffer(DWORD code) {
    if (!m_client.shows("SelfActionNode")) return m_client.run("frames 1"), void();
    if (code & mahjong::kAnyChow) {
        // The panel may still be open from an earlier call, and then the button is not tapped
        // again.
        if (!m_client.shows("ChiCardBg")) m_client.run("tap BrelMJButton_ChiAction");
        // With one run to choose, the chow is sent at once; with more, the panel asks which.
        for (int option = 1; option <= 3 && m_client.shows("ChiCardBg"); ++option) {
            // The options are tried in turn with the wanted code as ChiIndex. The loop stops as
            // soon as the panel has closed, and after three options at the latest.
            const std::string name = "Chi_Card_Temp" + std::to_string(option);
            m_client.answer("tap " + name + " ChiIndex=" + std::to_string(code));
        }
        return;
    }
    for (const OfferButton& button : kOfferButtons) {
        // The codes are compared whole, so the bot's answer must be one action and not a
        // combination of several.
        if (button.code == code) return m_client.run("tap " + std::string(button.name)), void();
    }
    throw std::logic_error("no button makes the move " + std::to_string(code));
}

TableTiles BrelByTouch::dealersTiles() const {
    const standin::BrelDealer& dealer = m_dealer();
    return TableTiles::of(dealer.seats(), dealer.wall().size());
}

std::array<int, MAX_PLAYER> BrelByTouch::settledScores() const {
    std::array<int, MAX_PLAYER> scores{};
    for (int view = 0; view < MAX_PLAYER; ++view) {
        const std::string text = m_client.text("JieSuanInfo" + std::to_string(view) + ":Jiesuan_GoldNum");
        // The panel numbers its rows by view, with the local player in chair 0, while the result
        // is ordered by chair. A text that is not a number makes std::stoi throw.
        scores.at(static_cast<std::size_t>(MahjongTable::viewOf(view, 0))) = std::stoi(text);
    }
    return scores;
}

void startMadeUpReplay() {
    // Each player gets thirteen cards. The nine discards are the steps of the replay, so one step
    // is a ninth of it, shown as 11%.
    BrelMJGameRecord record;
    for (DWORD user = 1; user <= MAX_PLAYER; ++user)
        record.kPlayers.push_back({user, "", "", cardsOf("123456789d 1234c")});
    for (BYTE card = 1; card <= 9; ++card)
        record.kAction.push_back({mahjong::RECORD_OUT_CARD, 0, 0, 0, card});
    datastream stream;
    record.StreamValue(stream, true);
    LumoGameManager::Instance()->StartXZDDRecord(stream);
}
