// Replaying a recorded hand.
#include "Classes/ClientLumo_Kesh/Game/BrelMJGameScence.h"

using namespace mahjong;

bool BrelMJGameScence::StartRecord(datastream stream) {
    m_replay.initRecord();
    defaultState();
    setGameState(BrelMJ_STATE_FREE); // A game left in mid-hand must not make the replayed cards playable.
    // The old record is emptied before the stream is read, so no actions of an earlier replay
    // remain.
    m_record = {};
    m_record.StreamValue(stream, false);

    // The step reads m_record by index whenever the replay calls it, so the record must stay
    // unchanged while the replay runs.
    const auto step = [this](std::size_t index) { playRecordAction(m_record.kAction[index]); };
    if (!m_replay.start(m_record.kPlayers, m_record.kAction.size(), step)) return false;
    // Nobody is at a replayed table to talk to.
    hideIfPresent(this, {"Button_Master", "GoldRoomInfo", "TalkButtons"});
    return true;
}

// Replays one recorded action through the same showOperation and showWin as live play, so a change
// to either affects both. An action whose chair has no seat is skipped.
void BrelMJGameScence::playRecordAction(const BrelMJGameRecordOperateResult& action) {
    const auto seatOf = [this](int chair) { return static_cast<BrelMJPlayer*>(m_replay.seatOfChair(chair)); };
    BrelMJPlayer* seat = seatOf(action.wOperateUser);
    if (!seat) return;

    const BYTE card = action.cbOperateCard;
    switch (action.cbActionType) {
    case RECORD_OPERATE:
        // The recorded fields are put together as the server's message, in the order operating
        // chair, provider, code, card.
        showOperation(*seat, seatOf(action.wProvideUser),
                      {action.wOperateUser, action.wProvideUser, action.operateCode, card});
        break;
    case RECORD_SEND_CARD:
        // As in live play, card 0 means that no card was drawn.
        if (card != 0) seat->addNewInCard(card);
        break;
    case RECORD_OUT_CARD:
        hideEnlargedDiscards();
        seat->sendOutCard(card);
        break;
    case RECORD_CHI_HU:
        hideEnlargedDiscards();
        seat->showEffect("Hu");
        showWin(*seat, seatOf(action.wProvideUser), card);
        break;
    // An unknown action leaves the seat as it is, without the showCard below.
    default: return;
    }
    seat->showCard();
}

void BrelMJGameScence::onGPAccountInfoHttpIP(const TAG_UserIndividual* info) {
    GameBase::onGPAccountInfoHttpIP(info);
    m_replay.showHead(info->dwUserID, info->strHeadHttp);
}
