/*
 * Builds the lobby once and then moves between its screens by showing and hiding them. A switch
 * first runs HideAll and then shows what belongs to the new place, so no screen has to know which
 * one was open before. The screens are reached through their singletons, which is why all of them
 * are created before the first switch. The back key tries to close something that is open, and
 * asks about leaving the game when nothing was.
 */
#include "Classes/ClientLumo_Kesh/Scene/LumoScenceManager.h"

#include "Classes/ClientLumo_Kesh/Scene/EffectScence.h"
#include "Classes/ClientLumo_Kesh/Scene/LumoGameRecord.h"
#include "Classes/ClientLumo_Kesh/Scene/LumoHelpScence.h"
#include "Classes/ClientLumo_Kesh/Scene/LumoHomeScence.h"
#include "Classes/ClientLumo_Kesh/Scene/LumoLogonScence.h"
#include "Classes/ClientLumo_Kesh/Scene/LumoPrivateScenceKesh.h"
#include "Classes/ClientLumo_Kesh/Scene/LumoSetScence.h"
#include "Classes/ClientLumo_Kesh/Scene/QuonSellItemScence.h"
#include "Classes/LumoGameManager.h"
#include "Engine/Scene/Director.h"
#include "GameLib/Game/Script/NoticeMsg.h"
#include "GameLib/Game/Script/PopScence.h"
#include "GameLib/Game/Script/utility.h"

namespace {

// Both lie below the order that the other screens get by default, so a table at -1 covers home at
// -2 and is itself covered by the rest.
constexpr int kHomeZOrder = -2;
constexpr int kTableZOrder = -1;

} // namespace

LumoScenceManager::LumoScenceManager(engine::Node* parent) : m_root(engine::Node::create()) {
    parent->addChild(m_root);
    init();
}

LumoScenceManager::LumoScenceManager() {
    FAIL_CHECK();
}

void LumoScenceManager::init() {
    new LumoGameManager;
    m_root->addChild(new LumoHomeScence, kHomeZOrder);
    // Each covers those before it.
    m_root->addChild(new LumoSetScence);
    m_root->addChild(new LumoLogonScence);
    m_root->addChild(new QuonSellItemScence);
    m_root->addChild(new LumoPrivateScenceKesh);
    m_root->addChild(new LumoGameRecord);
    m_root->addChild(new LumoHelpScence);
    m_root->addChild(new PopScence);
    m_root->addChild(new EffectScence);
    m_root->addChild(new NoticeMsg);
    // Has to come last: it runs HideAll, which calls the game manager and nearly every screen made
    // above.
    InLogonScence();
}

void LumoScenceManager::addGameNode(engine::Node* table) {
    m_root->addChild(table, kTableZOrder);
}

void LumoScenceManager::HideAll(engine::Node* /*unused*/) {
    LumoLogonScence::Instance()->setVisible(false);
    // Left before a frame drew it, home lets go of the pictures that the sign-in had made for it.
    if (LumoHomeScence::Instance()->isVisible()) LumoHomeScence::Instance()->forgetPreparedPictures();
    LumoHomeScence::Instance()->setVisible(false);
    // The node is hidden here and its panel further down. InHomeScence shows the node again, and
    // without the second step a panel left open would come back with it.
    QuonSellItemScence::Instance()->setVisible(false);
    LumoPrivateScenceKesh::Instance()->hideAll();
    LumoGameRecord::Instance()->hideAll();
    LumoGameManager::Instance()->hideAll();
    LumoSetScence::Instance()->hideAll();
    LumoHelpScence::Instance()->hideAll();
    QuonSellItemScence::Instance()->hideAll();
}

void LumoScenceManager::onCallMissionFailed(const std::string& /*mission*/) {
    NoticeMsg::Instance()->ShowTopMsgByScript("NetError");
}

void LumoScenceManager::InLogonScence() {
    HideAll(nullptr);
    LumoLogonScence::Instance()->setVisible(true);
    LumoLogonScence::Instance()->EnterScence();
}

// Also the way back from a table or from the records, as HideAll closes those too.
void LumoScenceManager::InHomeScence() {
    HideAll(nullptr);
    // The login screen does not come back in this run, and its pictures are among the largest.
    LumoLogonScence::Instance()->unloadPictures();
    LumoHomeScence::Instance()->setVisible(true);
    LumoHomeScence::Instance()->EnterScence();
    QuonSellItemScence::Instance()->setVisible(true);
}

void LumoScenceManager::BackKey() {
    if (stepBack()) return;
    PopScence::Instance()->showAccessPlane(utility::getScriptString("HomeExitKeyBack"), this,
                                           &LumoScenceManager::Button_CB_ExitGame, nullptr);
}

// The order decides what one press closes. On the login screen nothing is asked, so the key leads
// straight to the exit question; after that a game comes before the records, and the records
// before the private room panels.
bool LumoScenceManager::stepBack() {
    if (LumoLogonScence::Instance()->isVisible()) return false;
    if (GameManagerBase::InstanceBase()->BackKey()) return true;
    if (LumoGameRecord::Instance()->isVisible()) {
        InHomeScence();
        return true;
    }
    return LumoPrivateScenceKesh::Instance()->BackKey();
}

void LumoScenceManager::Button_CB_ExitGame(engine::RefCounted* /*sender*/, WidgetUserInfo* /*info*/) {
    engine::Director::instance().end();
}
