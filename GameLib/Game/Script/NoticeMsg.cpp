/*
 * Shows short messages on nodes loaded from one XML layout. Each kind of message sets its text,
 * then goes through present, which restarts the node's action. The action ends by hiding the node,
 * so nothing has to be closed by the caller. The variants by script only look up the text first.
 */
#include "GameLib/Game/Script/NoticeMsg.h"

#include "Engine/Action/Actions.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/Actions/NodeActions.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "GameLib/Game/Widget/WidgetScenceXMLparse.h"

using namespace engine;

namespace {

constexpr float kTransitionSeconds = 0.5F;
constexpr float kReadingSeconds = 3;

/// Shows the node, and runs the action in place of whatever the message before had left running.
void present(Node* node, Action* action) {
    if (!VERIFY(node)) return;
    // Needed each time, because the action of the message before may have ended by hiding the
    // node.
    node->setVisible(true);
    node->stopAllActions();
    node->runAction(action);
}

Action* comeAndGo(Action* come, Action* go) {
    // With half a second each way and three seconds to read, a message takes four seconds and is
    // then hidden.
    return act::sequence({come, act::delay(kReadingSeconds), go, VisibleAction::create(0, false)});
}

} // namespace

NoticeMsg::NoticeMsg() {
    WidgetScenceXMLparse("Script/NoticeMsg.xml", this);
}

void NoticeMsg::ShowNoticeMsg(const std::string& text) {
    WidgetFun::setText(this, "NoticeMsg1", text);
    WidgetFun::setText(this, "NoticeMsg2", text);
    // Background and both texts are faded separately, each with an action of its own.
    for (const char* name : {"NoticeMsgBack", "NoticeMsg1", "NoticeMsg2"})
        ShowNoticeAction(WidgetFun::getChildWidget(this, name));
}

void NoticeMsg::ShowNoticeMsgByScript(const std::string& key) {
    ShowNoticeMsg(utility::getScriptString(key));
}

void NoticeMsg::ShowNoticeAction(Node* node) {
    present(node, comeAndGo(act::fadeIn(kTransitionSeconds), act::fadeOut(kTransitionSeconds)));
}

void NoticeMsg::ShowTopMsg(const std::string& text) {
    Node* const banner = WidgetFun::getChildWidget(this, "TopNoticeMsgBack");
    if (!VERIFY(banner)) return;
    WidgetFun::setText(this, "TopMsg", text);
    // The banner slides by its own height to y = -height and then back to the origin. A banner 80
    // high moves to -80.
    const Point lowered{0, -banner->contentSize().height};
    present(banner, comeAndGo(act::moveTo(kTransitionSeconds, lowered), act::moveTo(kTransitionSeconds, {})));
}

void NoticeMsg::ShowTopMsgByScript(const std::string& key) {
    ShowTopMsg(utility::getScriptString(key));
}

void NoticeMsg::ShowTopMsgByScript(const std::string& key, const std::string& first) {
    ShowTopMsg(utility::getScriptReplaceValueStr(key, first));
}

void NoticeMsg::ShowTopMsgByScript(const std::string& key, const std::string& first, const std::string& second) {
    ShowTopMsg(utility::getScriptReplaceValueStr(key, first, second));
}

void NoticeMsg::showWait(float seconds) {
    // A second call during the wait stops the first countdown, so the panel stays for the full new
    // time.
    present(WidgetFun::getChildWidget(this, "WaitePlane"), VisibleAction::create(seconds, false));
}
