#include "Classes/ClientLumo_Kesh/Scene/LumoScenceManager.h"

#include "Classes/ClientLumo_Kesh/Scene/LumoHomeScence.h"
#include "Classes/ClientLumo_Kesh/Scene/LumoLogonScence.h"
#include "Classes/ClientLumo_Kesh/Scene/LumoPrivateScenceKesh.h"
#include "Classes/LumoGameManager.h"
#include "Engine/Scene/Director.h"
#include "GameLib/Game/Script/NoticeMsg.h"
#include "GameLib/Game/Script/PopScence.h"
#include "GameLib/Game/Script/utility.h"

namespace {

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
    m_root->addChild(new LumoLogonScence);
    m_root->addChild(new LumoPrivateScenceKesh);
    m_root->addChild(new PopScence);
    m_root->addChild(new NoticeMsg);
    InLogonScence();
}

void LumoScenceManager::addGameNode(engine::Node* table) {
    m_root->addChild(table, kTableZOrder);
}

void LumoScenceManager::HideAll(engine::Node* /*unused*/) {
    LumoLogonScence::Instance()->setVisible(false);
    LumoHomeScence::Instance()->setVisible(false);
    LumoPrivateScenceKesh::Instance()->hideAll();
    LumoGameManager::Instance()->hideAll();
}

void LumoScenceManager::InLogonScence() {
    HideAll(nullptr);
    LumoLogonScence::Instance()->setVisible(true);
    LumoLogonScence::Instance()->EnterScence();
}

void LumoScenceManager::InHomeScence() {
    HideAll(nullptr);
    LumoHomeScence::Instance()->setVisible(true);
    LumoHomeScence::Instance()->EnterScence();
}

void LumoScenceManager::BackKey() {
    if (stepBack()) return;
    PopScence::Instance()->showAccessPlane(utility::getScriptString("HomeExitKeyBack"), this,
                                           &LumoScenceManager::Button_CB_ExitGame, nullptr);
}

bool LumoScenceManager::stepBack() {
    if (LumoLogonScence::Instance()->isVisible()) return false;
    if (GameManagerBase::InstanceBase()->BackKey()) return true;
    return LumoPrivateScenceKesh::Instance()->BackKey();
}

void LumoScenceManager::Button_CB_ExitGame(engine::RefCounted* /*sender*/, WidgetUserInfo* /*info*/) {
    engine::Director::instance().end();
}
