/*
 * Helpers that show and hide widgets by name, put off the showing of a panel, and fill in head
 * images. The delay is an action that runs on the panel itself, so the panel's own action list
 * tells whether a showing is pending.
 */
#include "GameLib/Game/Game/Mahjong/TableWidgets.h"

#include "GameLib/Game/Script/ScriptData.h"
#include "GameLib/Game/Widget/Actions/NodeActions.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "GameLib/GameNet/ImagicDownManager.h"

using engine::Node;

namespace {

// Marks the action that showLater() starts, by which waitsToShow() and hideAndCancelShow() find it
// again.
constexpr int kDelayedShowTag = 1;

} // namespace

void setWidgetsVisible(Node* root, std::initializer_list<std::string_view> names, bool visible) {
    for (const std::string_view name : names)
        WidgetFun::setVisible(root, name, visible);
}

void hideIfPresent(Node* root, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        if (Node* node = WidgetFun::getChildWidget(root, name)) node->setVisible(false);
    }
}

void showLater(Node* panel, float seconds) {
    if (!VERIFY(panel)) return;
    engine::Action* show = VisibleAction::create(seconds, true);
    show->setTag(kDelayedShowTag);
    panel->runAction(show);
}

bool waitsToShow(const Node* panel) {
    return panel && panel->hasRunningAction(kDelayedShowTag);
}

void hideAndCancelShow(Node* panel) {
    if (!VERIFY(panel)) return;
    // Without this, an action still pending would show the panel again after it was hidden.
    panel->stopActionByTag(kDelayedShowTag);
    panel->setVisible(false);
}

void showHeadImage(Node* sprite, const std::string& url, DWORD userId) {
    static const ScriptData<std::string> defaultHead("LumoMJHeadImgic");
    WidgetFun::setImagic(sprite, defaultHead.Value(), true);
    if (!url.empty()) ImagicDownManager::Instance()->addDown(sprite, url, static_cast<int>(userId), true);
}
