#include "GameLib/Game/Game/Mahjong/HandTouchLayer.h"

#include "GameLib/Game/Game/Mahjong/MahjongTable.h"
#include "GameLib/Game/Script/utility.h"

bool HandTouchLayer::init() {
    if (!Layer::init()) return false;
    setTouchMode(engine::TouchMode::OneByOne);
    return true;
}

bool HandTouchLayer::follows(const engine::Touch& touch) const {
    return touch.id == 0 && utility::isAllVisible(this);
}

bool HandTouchLayer::onTouchBegan(const engine::Touch& touch) {
    return follows(touch) && m_table.ccTouchBegan(touch.location);
}

void HandTouchLayer::onTouchMoved(const engine::Touch& touch) {
    // In the table's own units, so that the card stays under the finger when the table is stretched to the window.
    if (follows(touch)) m_table.ccTouchMoved(toNodeSpace(touch.location) - toNodeSpace(touch.previousLocation));
}

void HandTouchLayer::onTouchEnded(const engine::Touch& touch) {
    if (follows(touch)) m_table.ccTouchEnded(touch.location);
}
