// The panel of a user to whom the server grants the master right: it opens the other players' hands and the wall, and
// asks for the next card. The other players are not told. Nothing here is shown or sent without that right.
#include "GameLib/Game/Game/UserInfo.h"
#include "GameLib/Game/Game/XZDD/XZDDGameScence.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "GameLib/Game/Widget/WidgetManager.h"
#include "GameLib/Game/Widget/WidgetScenceXMLparse.h"
#include "GameLib/Kernel/kernel/user/CUserRight.h"

using engine::Node;
using engine::Point;
using namespace mahjong;

namespace {

constexpr int kBirdBoxes = 6;
constexpr Point kCardGridOrigin{0, 100};

bool hasMasterRight() {
    return CUserRight::IsGameCheatUser(UserInfo::Instance()->getUserRight());
}

Node* birdBox(Node* table, int count) {
    return WidgetFun::getChildWidget(table, utility::toString("MasterZhaNiao", count));
}

/// Ticks the box of that count and no other.
void showBirdCount(Node* table, int count) {
    for (int box = 1; box <= kBirdBoxes; ++box) {
        if (Node* node = birdBox(table, box)) WidgetFun::setChecked(node, box == count);
    }
}

} // namespace

bool XZDDGameScence::actsAsMaster() {
    return IsInGame() && hasMasterRight();
}

void XZDDGameScence::updateUserRight() {
    Node* button = widget("Button_Master");
    if (!button) return utility::log("XZDDGameScence::updateUserRight()");
    button->setVisible(hasMasterRight());
}

void XZDDGameScence::defaultMaster(bool reset) {
    if (Node* panel = widget("GameMaterPlane")) {
        if (reset) showBirdCount(panel, XZDD_NO_NIAO);
        panel->setVisible(false);
    }
    updateUserRight();
}

void XZDDGameScence::initMaster() {
    if (widget("GameMaterPlane")) return;
    // Reading a scene file renews the table's own record, and an offer may be open.
    const BYTE offered = notifiedCard();
    const WidgetScenceXMLparse panel("GameXZDD/xml/MasterGameScence.xml", this);
    setNotifiedCard(offered);

    Node* grid = widget("MasterCardNode");
    const std::string prefix = WidgetFun::getWidgetUserInfo(grid, "MingImagic");
    Point position = kCardGridOrigin;
    for (int kind = 0; kind < MAX_INDEX; ++kind) {
        if (kind % kSuitSize == 0) position = {0, position.y + userPoint(grid, "HandAddPosY").y};
        Node* button = WidgetManager::createWidget("QeltMJ_MASTER_LEFTCARD", grid);
        if (!button) return;
        scaleForLayingDown(button);
        WidgetFun::setButtonImagic(button, cardImage(prefix, cardOf(kind)), true);
        WidgetFun::setWidgetUserInfo(button, "MasterCardData", cardOf(kind));
        WidgetFun::setWidgetUserInfo(button, "MasterCardindex", kind);
        button->setPosition(position);
        position += userPoint(grid, "HandAddPosX");
    }
}

void XZDDGameScence::showMater() {
    initMaster();
    WidgetFun::setVisible(this, "GameMaterPlane", true);
    SendSocketData(XZDD_SUB_C_MASTER_OPEN);
    WidgetFun::setVisible(this, "MasterCheakCard", false);
}

void XZDDGameScence::setMasterCheakCard(BYTE card) {
    Node* next = widget("MasterCheakCard");
    WidgetFun::setVisible(next, true);
    showCardFlat(next, card);
}

void XZDDGameScence::showAllHands(bool faceUp) {
    for (const auto& seat : m_pPlayer) {
        seat->setMingPai(faceUp);
        // The local hand looks the same either way, and a redraw would undo its greying.
        if (!seat->isLocal()) seat->showHandCard();
    }
}

void XZDDGameScence::LumoMJButton_Master(Sender, WidgetUserInfo*) {
    if (actsAsMaster()) showMater();
}

void XZDDGameScence::Button_MasterClose(Sender, WidgetUserInfo*) {
    if (!IsInGame()) return;
    defaultMaster(false);
    showAllHands(false);
}

void XZDDGameScence::QeltMJ_MASTER_LEFTCARD(Sender, WidgetUserInfo* info) {
    if (!actsAsMaster()) return;
    const auto card = static_cast<BYTE>(WidgetFun::getUserInfoInt(info, "MasterCardData"));
    setMasterCheakCard(card);
    SendSocketData(XZDD_SUB_C_MASTER_CHEAK_CARD, XZDD_CMD_C_MasterCheakCard{card});
}

void XZDDGameScence::MasterZhaNiao(Sender, WidgetUserInfo* info) {
    if (!actsAsMaster()) return;
    bool anyTicked = false;
    for (int box = 1; box <= kBirdBoxes; ++box)
        anyTicked = anyTicked || WidgetFun::isChecked(birdBox(this, box));

    const auto count = static_cast<BYTE>(anyTicked ? WidgetFun::getUserInfoInt(info, "NiaoCout") : XZDD_NO_NIAO);
    showBirdCount(this, count);
    SendSocketData(XZDD_SUB_C_MASTER_ZHA_NIAO, XZDD_CMD_C_MasterZhaNiao{count});
}

void XZDDGameScence::OnMasterHandCard(const void* data, WORD size) {
    const auto hands = actsAsMaster() ? readComplete<XZDD_MasterHandCard>(data, size) : std::nullopt;
    if (!hands) return;
    for (const auto& seat : m_pPlayer) {
        if (!seat->isLocal()) seat->setMaskHandCard(hands->kMasterHandCardList);
    }
    showAllHands(true);
}

void XZDDGameScence::OnMasterLeftCard(const void* data, WORD size) {
    const auto wall = readExact<XZDD_MasterLeftCard>(data, size);
    const Node* grid = widget("MasterCardNode");
    if (!actsAsMaster() || !wall || !grid) return;

    for (Node* button : grid->children()) {
        const int kind = userInt(button, "MasterCardindex");
        if (kind < 0 || kind >= MAX_INDEX) continue;
        WidgetFun::setText(button, "LeftNum", wall->cbLeftCardCount[kind]);
        WidgetFun::setEnable(button, wall->cbLeftCardCount[kind] != 0);
    }
    setMasterCheakCard(wall->cbMasterCheakCard);
}
