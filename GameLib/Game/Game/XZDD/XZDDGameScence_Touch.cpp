// Touches on the local hand: picking the cards to swap, and discarding.
#include "GameLib/Game/Game/XZDD/XZDDGameScence.h"
#include "GameLib/Game/Widget/WidgetFun.h"

namespace {

/// Greys the suits that a raised card rules out, and returns how many cards are raised.
std::size_t showPickableCards(XZDDPlayer& seat) {
    std::vector<BYTE> raised;
    if (const BYTE colour = seat.getUpCardList(raised))
        seat.blackHandCardByColor(colour);
    else
        seat.blackAllHandCard(false);
    return raised.size();
}

} // namespace

void XZDDGameScence::initTouch() {
    addChild(engine::makeInitialised<XDZZTouchScence>(*this));
}

bool XZDDGameScence::ccTouchBegan(engine::Point location) {
    if (!IsInGame()) return false;
    if (m_nGameState == XZDD_STATE_HUANPAI) onHuanPaiTouchEvent(location);

    const bool ownTurn = m_nGameState == XZDD_STATE_PLAYING && m_pLocal->GetChairID() == m_iCurrentUser;
    return ownTurn && !WidgetFun::isWidgetVisble(this, "SelfActionNode") && pickCard(location);
}

void XZDDGameScence::SendOutCard(engine::Node* pCard) {
    if (pCard) sendDiscard(m_pLocal->getTouchCardVlaue(pCard));
}

void XZDDGameScence::onHuanPaiTouchEvent(engine::Point location) {
    const std::size_t raised = showPickableCards(*m_pLocal);
    engine::Node* card = m_pLocal->getTouchCardNode(location);
    if (!card || card->displayedColor() == engine::kGray) return;
    if (raised < HUAN_CARD_NUM || card->position().y == MahjongSeat::kRaisedY) MahjongSeat::ClickCard(card);
    showPickableCards(*m_pLocal);
}
