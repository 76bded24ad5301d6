// The player's card and the screen's buttons.
#include "Classes/ClientLumo_Kesh/Scene/LumoHomeScence.h"

#include "Classes/ClientLumo_Kesh/Scene/LumoScenceManager.h"
#include "Engine/Scene/Director.h"
#include "GameLib/Game/Game/GameManagerBase.h"
#include "GameLib/Game/Game/UserInfo.h"
#include "GameLib/Game/Game/XZDD/XZDDSoundFun.h"
#include "GameLib/Game/Script/PopScence.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "GameLib/Game/Widget/WidgetManager.h"
#include "GameLib/Game/Widget/WidgetScenceXMLparse.h"
#include "GameLib/GameNet/ImagicDownManager.h"

namespace {

constexpr int kUserIdDigits = 6;

int userId() {
    return static_cast<int>(UserInfo::Instance()->getUserID());
}

// Used by both the player's card and the head's popup, so the ID looks the same in the two places.
std::string userIdText() {
    return utility::paseInt(userId(), kUserIdDigits);
}

} // namespace

LumoHomeScence::LumoHomeScence()
    : m_noticeMission(plazaAddress(), plazaPort()), m_individualMission(plazaAddress(), plazaPort()) {
    // The layout comes before the callbacks are registered, because upPlayerInfo writes into its
    // widgets.
    init();
    CServerListData::shared()->SetServerListDataSink(this);
    UserInfo::Instance()->addUpPlayerInfoCB(this, &LumoHomeScence::upPlayerInfo);
    UserInfo::Instance()->addLoginSucessCB(this, &LumoHomeScence::LogonSucess);
    m_noticeMission.setMissionSink(this);
    m_individualMission.setMissionSink(this);
    // Results of the two missions come to this object, but failures go to the sink that the scene
    // manager shares with other screens.
    m_noticeMission.setFailureSink(ScenceManagerBase::failureSink());
    m_individualMission.setFailureSink(ScenceManagerBase::failureSink());
}

bool LumoHomeScence::init() {
    if (!Node::init()) return false;
    WidgetScenceXMLparse("Script/LumoHomeScence.xml", this);
    init_Button();
    return true;
}

// Buttons are found by name, so a name changed here must change in the layouts too. The handler of
// Button_SetChannel is with the channel code.
void LumoHomeScence::init_Button() {
    WidgetManager::addButtonCB("Button_GameRoom", this, &LumoHomeScence::Button_GameRoom);
    WidgetManager::addButtonCB("Button_BackHome", this, &LumoHomeScence::Button_BackHome);
    WidgetManager::addButtonCB("Button_HomeHead", this, &LumoHomeScence::Button_HomeHead);
    WidgetManager::addButtonCB("Button_HomeAddGold", this, &LumoHomeScence::Button_HomeAddGold);
    WidgetManager::addButtonCB("Button_HomeExit", this, &LumoHomeScence::Button_HomeExit);
    WidgetManager::addButtonCB("Button_SetChannel", this, &LumoHomeScence::Button_SetChannel);
}

void LumoHomeScence::EnterScence() {
    // Filled again at every entry, so the card shows the current record even if no update callback
    // has run since the last visit.
    upPlayerInfo();
    XZDDSoundFun::playBackMusic("homeMusic.mp3");
}

// Runs at each entry and as a callback of UserInfo. It only overwrites what is shown, so it can be
// called any number of times.
void LumoHomeScence::upPlayerInfo() {
    // In the log this stands under KeshHomeScence, which is not the name of the class.
    utility::log("KeshHomeScence::upPlayerInfo()");
    const UserInfo* user = UserInfo::Instance();
    WidgetFun::setText(this, "HomeID", userIdText());
    WidgetFun::setText(this, "HomeName", user->getUserNicName());
    WidgetFun::setText(this, "HomeGold", user->getUserInsure());
    ImagicDownManager::Instance()->addDown(WidgetFun::getChildWidget(this, "HeadImagic"), user->getHeadHttp(), userId(),
                                           true);
}

// Waits for the login because the query needs the ID of the account. The notices are answered one
// by one in onGPPublicNoticeResult.
void LumoHomeScence::LogonSucess() {
    m_individualMission.query(userId());
    requestNotices();
}

void LumoHomeScence::Button_BackHome(Sender, WidgetUserInfo*) {
    // The link to the game server is dropped before the home screen comes up.
    GameManagerBase::InstanceBase()->disconnectServer();
    LumoScenceManager::Instance()->InHomeScence();
}

void LumoHomeScence::Button_HomeHead(Sender, WidgetUserInfo*) {
    const UserInfo* user = UserInfo::Instance();
    PopScence::Instance()->showIPInfo(user->getUserNicName(), userIdText(), user->getUserIP(), user->getHeadHttp());
}

void LumoHomeScence::Button_HomeAddGold(Sender, WidgetUserInfo*) {
    // The panel opens straight away and does not wait for the account data requested next.
    WidgetFun::setVisible(this, "BuyPlane", true);
    UserInfo::Instance()->reqAccountInfo(0);
}

void LumoHomeScence::Button_HomeExit(Sender, WidgetUserInfo*) {
    engine::Director::instance().end();
}
