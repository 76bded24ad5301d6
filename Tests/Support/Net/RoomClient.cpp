/*
 * Sets up the few widgets that joining a room needs and works them as a player would. The
 * constructor reads the scripts, builds the private-room screen with its keypad and lays the
 * overlays over it. The request methods then call that screen directly, and banner() and
 * question() read the outcome from named widgets.
 */
#include "Tests/Support/Net/RoomClient.h"

#include "GameLib/Game/Script/NoticeMsg.h"
#include "GameLib/Game/Script/PopScence.h"
#include "GameLib/Game/Script/ScriptXMLparse.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "GameLib/Game/Widget/WidgetManager.h"
#include "GameLib/Game/Widget/WidgetSkinXMLparse.h"
#include "GameLib/Game/Widget/WidgetUserInfo.h"
#include "GameLib/Platform/PFDefine/DF.h"

namespace {

constexpr int kPlayers = 4;
constexpr int kOverlayZOrder = 100;

void addWidget(const std::string& skin, const std::string& name, engine::Node* parent) {
    WidgetFun::setName(WidgetManager::Instance()->createWidget(skin, parent), name);
}

} // namespace

RoomClient::RoomClient(engine::Node* scene) : m_scene(scene) {
    // Read before the first addWidget(), which asks for widgets by the name of their skin.
    WidgetSkinXMLparse{"Script/LumoWidgetSkin.xml"};
    // Reads LumoScriptValue.xml, then LumoScriptValueStr.xml and LumoScriptValueSame.xml.
    for (const char* suffix : {"", "Str", "Same"})
        ScriptXMLparse{std::string("Script/LumoScriptValue") + suffix + ".xml"};

    privateScreen = engine::make<LumoPrivateScenceBase>();
    addWidget("Node", "JoinRoomPlane", privateScreen);
    engine::Node* const keypad = WidgetFun::getChildWidget(privateScreen, "JoinRoomPlane");
    for (int place = 0; place < ROOM_NUMBER_DIGITS; ++place)
        addWidget("Text", "JoinTxt" + std::to_string(place), keypad);

    scene->addChild(privateScreen);
    scene->addChild(PopScence::Instance(), kOverlayZOrder);
    scene->addChild(NoticeMsg::Instance(), kOverlayZOrder);
}

// While the table and the lobby can still be told.
RoomClient::~RoomClient() {
    disconnectServer();
}

void RoomClient::createRoom(BYTE playCountIndex, DWORD rules) const {
    // Starts from zeros, so the fields not set below are sent as 0.
    CMD_GR_Create_Private request{};
    request.cbPlayCountIdex = playCountIndex;
    request.dwGameRuleMask = rules;
    privateScreen->ConnectAndCreatePrivateByKindID(kKind, request);
}

void RoomClient::typeRoomNumber(DWORD number) const {
    // Clears the digits of an earlier entry first. The number 1234 then becomes the presses 1, 2,
    // 3 and 4; leading zeros are not typed.
    privateScreen->Button_JoinNumReset(nullptr, nullptr);
    for (const char digit : std::to_string(number))
        pressKey({digit});
}

void RoomClient::pressKey(const std::string& digit) const {
    engine::Node* const key = WidgetManager::Instance()->createWidget("Node", privateScreen);
    // The handler gets its digit from this entry, so a bare node can stand for the key.
    WidgetFun::setWidgetUserInfo(key, "Idex", digit);
    privateScreen->Button_JoinNum(key, WidgetFun::getUserInfo(key));
}

std::string RoomClient::banner() const {
    return WidgetFun::getText(m_scene, "TopMsg");
}

std::string RoomClient::question() const {
    return WidgetFun::getText(m_scene, "AccessTxt");
}

void RoomClient::confirm() const {
    PopScence::Instance()->Button_PopAccess(nullptr, nullptr);
}

void RoomClient::loadGameBaseData(WORD kind) {
    DF::shared()->init(kind, kPlayers, static_cast<int>(DF::GetFrameVersion()), "Game");
}
