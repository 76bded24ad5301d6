// The other players' hands, as the server opens them to a master user.
#include "GameLib/Game/Game/XZDD/XZDDPlayer.h"

void XZDDPlayer::setMaskHandCard(const std::vector<XZDD_MasterHandCardInfo>& hands) {
    for (const XZDD_MasterHandCardInfo& entry : hands) {
        if (entry.nChairID == GetChairID()) setHandCard_EX(entry.cbCardList);
    }
}

void XZDDPlayer::setHandCard_EX(mahjong::Cards cards) {
    setHandCard(mahjong::firstOf(cards, MAX_COUNT));
}
