// Replaying a recorded hand.
#include "GameLib/Game/Game/XZDD/XZDDGameScence.h"
#include "GameLib/Game/Widget/WidgetFun.h"

using namespace mahjong;

bool XZDDGameScence::StartRecord(datastream stream) {
    m_replay.initRecord();
    defaultState();
    m_kGameRecord = {};
    m_kGameRecord.StreamValue(stream, false);
    const auto step = [this](std::size_t index) { playRecordAction(m_kGameRecord.kAction[index]); };
    if (!m_replay.start(m_kGameRecord.kPlayers, m_kGameRecord.kAction.size(), step)) return false;
    // Nobody is at a replayed table to talk to, and nothing is to be looked into.
    hideIfPresent(this, {"Button_Master", "TalkButtons"});
    return true;
}

void XZDDGameScence::defaultRecordState() {
    m_replay.defaultRecordState();
    if (m_replay.hasControls()) WidgetFun::setVisible(this, "MenuNode", false);
}

void XZDDGameScence::playRecordAction(const XZDDGameRecordOperateResult& action) {
    const auto seatOf = [this](int chair) { return static_cast<XZDDPlayer*>(m_replay.seatOfChair(chair)); };
    XZDDPlayer* seat = seatOf(action.wOperateUser);
    if (!seat) return;

    const BYTE card = action.cbOperateCard;
    switch (action.cbActionType) {
    case RECORD_OPERATE: {
        const XZDD_CMD_S_OperateResult result{action.wOperateUser, action.wProvideUser, action.operateCode, card};
        XZDDPlayer* provider = seatOf(action.wProvideUser);
        if (provider && seat->setOperateResoult(&result) && provider != seat) provider->giveUpDiscard(card);
        break;
    }
    case RECORD_SEND_CARD:
        if (card != 0) seat->addNewInCard(card);
        break;
    case RECORD_OUT_CARD:
        hideEnlargedDiscards();
        seat->sendOutCard(card);
        break;
    case RECORD_CHI_HU:
        hideEnlargedDiscards();
        if (XZDDPlayer* provider = seatOf(action.wProvideUser)) showWin(*seat, *provider, card);
        break;
    default: return;
    }
    seat->showCard();
}
