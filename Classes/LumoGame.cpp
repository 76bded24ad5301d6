/*
 * Loads what the first screen needs and then shows either the login background or a layout under
 * test. init() reads the skin, the script values and the font, and gives up at the first failure.
 * In normal play the first update() builds the lobby on top of this layer. In a layout test there
 * is no lobby: a tagged container holds the tested file and its mask, and two buttons call
 * reLoad() and reMask(). Both buttons find container and mask by tag, so the container must be
 * added before anything is built in it.
 */
#include "Classes/LumoGame.h"

#include "Classes/ClientLumo_Kesh/Scene/LumoScenceManager.h"
#include "Engine/Graphics/Font.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Ui/Menu.h"
#include "GameLib/Game/Script/ScriptData.h"
#include "GameLib/Game/Script/ScriptXMLparse.h"
#include "GameLib/Game/Script/WindowInfo.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "GameLib/Game/Widget/WidgetManager.h"
#include "GameLib/Game/Widget/WidgetScenceXMLparse.h"
#include "GameLib/Game/Widget/WidgetSkinXMLparse.h"
#include "GameLib/Platform/Deployment.h"

namespace {

constexpr const char* kSkinFile = "Script/LumoWidgetSkin.xml";
/// Of a key that is defined twice the first value holds.
constexpr const char* kScriptValueFiles[] = {
    "Script/LumoScriptValue.xml",
    "Script/LumoScriptValueStr.xml",
    "Script/LumoScriptValueSame.xml",
};
constexpr engine::Point kScreenCentre{640, 360};

constexpr int kContainerTag = 10000;
constexpr int kMaskTag = 11000;
constexpr int kAboveLayout = 2;
constexpr engine::Point kReloadButtonPlace{80, 150};
constexpr engine::Point kMaskButtonPlace{80, 70};
// The switch is kept as user info on this layer, not on the mask, so it outlives the mask when the
// container is emptied and filled again.
constexpr std::string_view kMaskSwitchKey = "Aple";

/// False, after the log has named the file, when one of them cannot be read.
bool readScriptValues() {
    for (const char* file : kScriptValueFiles)
        if (!ScriptXMLparse{file}.isWhole()) return false;

    // The deployment's values are applied after the files, since the test for a float below can
    // only find what the files have already defined.
    ScriptDataManager* store = ScriptDataManager::getInterface();
    for (const auto& [key, value] : Deployment::current().scriptValues) {
        if (const int* number = std::get_if<int>(&value)) {
            store->setValue(key, *number);
            // A key that the store also holds as a float gets the number in both forms: 3 is
            // stored as 3 and as 3.0F, so readers of either type see the deployment's value.
            if (store->haveValue<float>(key)) store->setValue(key, static_cast<float>(*number));
        } else {
            store->setValue(key, std::get<std::string>(value));
        }
    }
    return true;
}

// Asked anew at each build, so a reload can lead to another file once the script value has
// changed.
std::string testedLayout() {
    return utility::getScriptString("UITest");
}

engine::MenuItem* createTestButton(engine::Point place, engine::MenuItem::Handler handler) {
    auto* item = engine::MenuItem::create("progress_y.png", "progress_n.png");
    item->setPosition(place);
    item->setHandler(std::move(handler));
    return item;
}

} // namespace

engine::Scene* LumoGame::scene() {
    LumoGame* const game = create();
    if (!game) return nullptr;
    auto* root = engine::Scene::create();
    root->addChild(game);
    return root;
}

LumoGame* LumoGame::create() {
    return engine::makeInitialised<LumoGame>();
}

bool LumoGame::init() {
    if (!Layer::init()) return false;
    // Without any one of these the first screen would show nothing that the player could use. Each failure has
    // named its file in the log.
    constexpr bool kStopsAtFault = true;
    if (!WidgetSkinXMLparse(kSkinFile, kStopsAtFault).isWhole() || !readScriptValues() ||
        !engine::Font::named(std::string(engine::Font::kDefaultFile)).isLoaded())
        return false;

    setUpdatesEveryFrame(true);
    setTouchMode(engine::TouchMode::AllAtOnce);
    setTakesKeys(true);
    // Not before now: it takes the design size from the script values.
    WindowInfo::Instance();

    // Decided once, here. update(), reLoad() and reMask() go by this flag and do not ask the
    // script value again.
    m_testsLayout = !testedLayout().empty();
    if (m_testsLayout) {
        startLayoutTest();
    } else {
        showLoginBackground();
    }
    return true;
}

void LumoGame::update(float /*dt*/) {
    // pInstance() answers once the lobby exists, so later frames end here. Building it in update()
    // rather than in init() means that the layer is fully initialised when the lobby receives it.
    if (m_testsLayout || LumoScenceManager::pInstance()) return;
    const auto* lobby = new LumoScenceManager(this);
    WindowInfo::Instance()->changWinSize(lobby->getRootNode());
}

void LumoGame::onKeyReleased(engine::KeyCode key) {
    if (key != engine::KeyCode::Back && key != engine::KeyCode::Backspace) return;
    // Until the first update() has built the lobby, and throughout a layout test, there is nothing
    // to go back from and the key is ignored.
    if (auto* lobby = LumoScenceManager::pInstance()) lobby->BackKey();
}

void LumoGame::ExitGame() {
    engine::Director::instance().end();
}

void LumoGame::showLoginBackground() {
    Node* root = Node::create();
    // A missing picture leaves an empty node, and the start goes on without a background.
    if (auto* background = engine::Sprite::create("loginBg.png")) {
        background->setPosition(kScreenCentre);
        root->addChild(background);
    }
    addChild(root);
    WindowInfo::Instance()->changWinSize(root);
}

void LumoGame::startLayoutTest() {
    // The buttons are children of the layer, not of the container. A reload empties the container
    // while the handler of one of them is still running.
    addChild(engine::Menu::create({createTestButton(kReloadButtonPlace, std::bind_front(&LumoGame::reLoad, this)),
                                   createTestButton(kMaskButtonPlace, std::bind_front(&LumoGame::reMask, this))}),
             kAboveLayout);
    WidgetFun::setWidgetUserInfo(this, kMaskSwitchKey, "");

    Node* container = Node::create();
    container->setTag(kContainerTag);
    addChild(container);
    // Needs the container to be tagged and added already, because it looks it up by tag.
    buildTestedLayout();
    WindowInfo::Instance()->changWinSize(container);
    showMask(true);
}

void LumoGame::buildTestedLayout() {
    Node* container = childByTag(kContainerTag);
    // This removes the old mask too, which is why a new one is made below, after the layout.
    container->removeAllChildren();
    WidgetScenceXMLparse(testedLayout(), container);

    if (auto* mask = engine::Sprite::create("Point.png")) {
        mask->setPosition(kScreenCentre);
        mask->setTag(kMaskTag);
        container->addChild(mask, kAboveLayout);
    }
}

void LumoGame::reLoad(RefCounted* /*sender*/) {
    if (!VERIFY(m_testsLayout)) return;
    // The store is emptied before the files are read. As the first value of a key holds, the old
    // values would otherwise win over the edited ones.
    ScriptDataManager::getInterface()->clear();
    readScriptValues();
    WidgetManager::Instance()->clearWidgetSkin();
    WidgetSkinXMLparse{kSkinFile};

    buildTestedLayout();
    // The rebuilt mask is a new sprite that knows nothing of the switch, so its opacity is set
    // again.
    showMask(isMaskSwitchedOn());
}

void LumoGame::reMask(RefCounted* /*sender*/) {
    // Outside a layout test there is no container, and showMask() would follow a null pointer.
    if (!VERIFY(m_testsLayout)) return;
    const bool on = !isMaskSwitchedOn();
    WidgetFun::setWidgetUserInfo(this, kMaskSwitchKey, on ? "1" : "");
    showMask(on);
}

bool LumoGame::isMaskSwitchedOn() const {
    return !WidgetFun::getWidgetUserInfo(this, kMaskSwitchKey).empty();
}

void LumoGame::showMask(bool shown) {
    // The container must exist, but the mask may be missing if its picture could not be loaded.
    // The opacity is read from the script values at each call, so a reload can change it.
    if (Node* mask = childByTag(kContainerTag)->childByTag(kMaskTag))
        mask->setOpacity(shown ? static_cast<std::uint8_t>(ScriptData<int>("UITestMaskAple").Value()) : 0);
}
