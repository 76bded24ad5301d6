// Scripted actions by name, and a few ready-made ones.
#include "Engine/Action/Actions.h"
#include "GameLib/Game/Widget/Actions/NodeActions.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "GameLib/Game/Widget/WidgetManager.h"

using namespace engine;

namespace {

// Marks the pending visibility change so that a later one can find it. Another action given this
// tag on the same node, for instance through CallFuncN(), would be stopped with it.
constexpr int kVisibleByTimeTag = 1000;

// With a delay of zero or less the action comes back unwrapped. Callers can set a tag on the
// result in either case, since it is the action that they run.
Action* after(float delay, Action* action) {
    return delay > 0 ? act::sequence({act::delay(delay), action}) : action;
}

} // namespace

void WidgetFun::setVisibleByTime(Node* node, float delay, bool visible) {
    if (!VERIFY(node)) return;
    Action* const action = VisibleAction::create(delay, visible);
    action->setTag(kVisibleByTimeTag);
    // The old action has to be stopped before the new one runs, because both carry the same tag.
    node->stopActionByTag(kVisibleByTimeTag);
    node->runAction(action);
}

void WidgetFun::setVisibleByTime(Node* root, Name name, float delay, bool visible) {
    setVisibleByTime(named(root, name), delay, visible);
}

void WidgetFun::runWidgetAction(Node* node, std::string_view action) {
    if (!VERIFY(node)) return;
    // This also cancels a waiting setVisibleByTime() and any delayed call on the node. It must
    // come before the scripted action is created, or it could stop that one too.
    node->stopAllActions();
    WidgetManager::createActionByName(node, action);
}

void WidgetFun::runWidgetAction(Node* root, Name name, std::string_view action) {
    runWidgetAction(named(root, name), action);
}

void WidgetFun::CallAction(Node* node, std::string_view action) {
    if (VERIFY(node)) WidgetManager::createActionByName(node, action);
}

void WidgetFun::CallAction(Node* root, Name name, std::string_view action) {
    CallAction(named(root, name), action);
}

void WidgetFun::ActionStart(Node* node) {
    // This goes through CallAction(), so actions that already run on the node continue.
    CallAction(node, "ActionStart");
}

void WidgetFun::ActionStart(Node* root, Name name) {
    ActionStart(named(root, name));
}

void WidgetFun::ActionEnd(Node* node) {
    CallAction(node, "ActionEnd");
}

void WidgetFun::ActionEnd(Node* root, Name name) {
    ActionEnd(named(root, name));
}

void WidgetFun::FadeIn(Node* node, float delay, float duration) {
    if (!VERIFY(node)) return;
    // The opacity drops at once, not after the delay, so the node stays transparent while it
    // waits.
    node->setOpacity(0);
    node->runAction(after(delay, act::fadeIn(duration)));
}

void WidgetFun::ScaleTo(Node* node, float delay, float duration, float from, float to) {
    if (!VERIFY(node)) return;
    // The starting scale also applies at once. With delay 1, duration 0.5, from 0 and to 1, the
    // node stays at scale 0 for a second and then grows to full size in half a second.
    node->setScale(from);
    node->runAction(after(delay, act::scaleTo(duration, to)));
}

void WidgetFun::WaiteCall(Node* node, float delay, Action* action) {
    if (VERIFY(node)) node->runAction(after(delay, action));
}

void WidgetFun::CallFuncN(Node* node, float delay, std::function<void(Node*)> function, int tag) {
    if (!VERIFY(node)) return;
    Action* const action = after(delay, act::callWithTarget(std::move(function)));
    // The tag sits on the outer action, delay included, so stopping by this tag during the wait
    // cancels the call.
    action->setTag(tag);
    node->runAction(action);
}
