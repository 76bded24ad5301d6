// Runs scripted actions. Each step is one engine action, followed by a call that starts the step's children.
#include "Engine/Action/Actions.h"
#include "Engine/Nodes/ProgressTimer.h"
#include "GameLib/Game/Script/SoundFun.h"
#include "GameLib/Game/Widget/Actions/NodeActions.h"
#include "GameLib/Game/Widget/FerxActionInfo.h"
#include "GameLib/Game/Widget/WidgetManager.h"
#include "GameLib/Game/Widget/WidgetValue.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace {

/// The tables below pair each function with the type of its step.
template <class Step>
const Step& as(const FerxActionPtr& record) {
    // The cast is unchecked. It holds because OnCreateAction picks the function by comparing the
    // record's type with Step::getType(); passing a step of another type is undefined behaviour.
    return static_cast<const Step&>(*record);
}

/// Another step of the same tree.
FerxActionPtr relative(const FerxActionPtr& record, const FerxActionInfo* step) {
    // The result points at the given step but shares ownership with record, so a pending callback
    // that holds it keeps the whole tree alive.
    return {record, step};
}

// The span is a view into the widget info and must not outlive it. A node without a record, or a
// record without widget info, gives an empty span, so callers can loop without a test.
std::span<const FerxActionPtr> actionRoots(const Node* node) {
    const WidgetUserInfo* record = WidgetFun::getUserInfo(node);
    if (!record || !record->widgetInfo) return {};
    return record->widgetInfo->actionRoots;
}

FerxActionPtr enclosingStep(const FerxActionPtr& record, std::string_view name) {
    // The search begins at the parent, so a step does not find itself, and the nearest enclosing
    // step of that name wins.
    for (const FerxActionInfo* step = record->parent; step; step = step->parent) {
        if (step->name == name) return relative(record, step);
    }
    return nullptr;
}

// Each call may give a different number, so a value that is needed twice has to be drawn once and
// kept.
float draw(const RandFloat& value, Node* node) {
    return utility::getRandFloat(value, node);
}

Point draw(const RandPos& value, Node* node) {
    return utility::getRandPos(value, node);
}

Size drawSize(const RandPos& value, Node* node) {
    const Point size = draw(value, node);
    return {size.x, size.y};
}

/// DestX and DestY make that coordinate count from where the node is.
template <class Step>
Point drawDestination(const Step& step, Node* node) {
    const Point from = node->position();
    // With the node at (100, 50), Pos (10, 20) and DestX alone set, the result is (110, 20): x
    // counts from the node, y is absolute.
    return draw(step.Pos, node) + Point{step.DestX ? from.x : 0, step.DestY ? from.y : 0};
}

// The steps that take time

Action* animate(const FerxActionWaiteTime& step, Node* node) {
    // Like the other animate overloads, this draws its values when the step starts, not when the
    // layout is read. A step that runs again therefore draws afresh.
    return act::delay(draw(step.Time, node));
}

Action* animate(const FerxActionSplineTo& step, Node* node) {
    std::vector<Point> points;
    points.reserve(step.points.size());
    for (const RandPos& point : step.points)
        points.push_back(draw(point, node));
    return act::splineTo(draw(step.Time, node), std::move(points), draw(step.Tension, node));
}

Action* animate(const FerxActionBizerTo& step, Node* node) {
    // The first control point is the node's own position, which leaves Pos1 as the one point that
    // bends the curve.
    return act::bezierTo(draw(step.Time, node), {node->position(), draw(step.Pos1, node), draw(step.DestPos, node)});
}

Action* animate(const FerxActionBizerBy& step, Node* node) {
    act::Bezier offsets{{}, draw(step.Pos1, node), draw(step.DestPos, node)};
    // A zero x counts as not given and becomes half the way across: an end of x 200 puts the
    // control point at x 100. Its y is kept as drawn.
    if (offsets.control2.x == 0) offsets.control2.x = offsets.end.x / 2;
    return act::bezierBy(draw(step.Time, node), offsets);
}

Action* animate(const FerxActionMoveTo& step, Node* node) {
    return act::moveTo(draw(step.Time, node), drawDestination(step, node));
}

Action* animate(const FerxActionMoveBy& step, Node* node) {
    return act::moveBy(draw(step.Time, node), draw(step.Pos, node));
}

Action* animate(const FerxActionMoveToBySpd& step, Node* node) {
    // Drawn once, because the duration is worked out from this very point; a second draw could
    // give a distance that does not fit the time.
    const Point destination = drawDestination(step, node);
    return act::moveTo(utility::getMoveTime(node->position(), destination, draw(step.MoveSpd, node)), destination);
}

Action* animate(const FerxActionGravity& step, Node* node) {
    return GravityAction::create(draw(step.Time, node), draw(step.Gravity, node));
}

Action* animate(const FerxActionScaleTo& step, Node* node) {
    return act::scaleTo(draw(step.Time, node), draw(step.Scale, node));
}

Action* animate(const FerxActionScaleXTo& step, Node* node) {
    // Passing the present vertical scale as the target keeps that axis still while the other one
    // changes.
    return act::scaleTo(draw(step.Time, node), draw(step.ScaleX, node), node->scaleY());
}

Action* animate(const FerxActionScaleYTo& step, Node* node) {
    return act::scaleTo(draw(step.Time, node), node->scaleX(), draw(step.ScaleY, node));
}

Action* animate(const FerxActionProgressTo& step, Node* node) {
    return act::progressTo(draw(step.Time, node), draw(step.Percent, node));
}

Action* animate(const FerxActionSizeTo& step, Node* node) {
    return SizeTo::create(draw(step.Time, node), drawSize(step.Size, node));
}

Action* animate(const FerxActionApleTo& step, Node* node) {
    return act::fadeTo(draw(step.Time, node), alphaToOpacity(draw(step.Aple, node)));
}

Action* animate(const FerxActionRotaTo& step, Node* node) {
    return act::rotateTo(draw(step.Time, node), draw(step.Rota, node));
}

Action* animate(const FerxActionRotaBy& step, Node* node) {
    return act::rotateBy(draw(step.Time, node), draw(step.Rota, node));
}

struct StepRunner {
    std::string_view type;
    Action* (*build)(Node* node, const FerxActionPtr& record);
};

// The step type selects the animate overload, and the lambda captures nothing, so it fits the
// plain function pointer in StepRunner.
template <class Step>
constexpr StepRunner timed() {
    return {Step::getType(), [](Node* node, const FerxActionPtr& record) { return animate(as<Step>(record), node); }};
}

template <class Step, void (*Callback)(Node*, const FerxActionPtr&)>
constexpr StepRunner instant() {
    return {Step::getType(), [](Node* /*node*/, const FerxActionPtr& record) {
                // The callback is wrapped in an action so that it takes its turn in the sequence
                // instead of running while the sequence is built. The record is captured by value
                // and so stays alive until then.
                return act::callWithTarget([record](Node* target) { Callback(target, record); });
            }};
}

} // namespace

void WidgetManager::CreateAction(Node* node) {
    if (!VERIFY(node)) return;
    for (const FerxActionPtr& root : actionRoots(node)) {
        // Roots marked SaveAction are held back here; they run when something calls them by name,
        // such as createActionByName or a CallAction step.
        if (!root->SaveAction) CreateAction(node, root);
    }
}

void WidgetManager::CreateAction(Node* node, const FerxActionPtr& record) {
    if (!record || !VERIFY(node)) return;
    // A step of the base type has no action of its own and serves as a group: its children start
    // at once, within this call.
    if (record->type == FerxActionInfo::getType()) {
        NextCreateAction(node, record);
        return;
    }
    // The children start when the step has finished, and then side by side, since each is run as
    // its own sequence. A two-second wait with a move and a fade as children starts both together
    // after two seconds.
    Action* const next = act::callWithTarget([record](Node* target) { NextCreateAction(target, record); });
    node->runAction(act::sequence({OnCreateAction(node, record), next}));
}

// A step without children ends its branch, since nothing more is started.
void WidgetManager::NextCreateAction(Node* node, const FerxActionPtr& record) {
    for (const auto& child : record->children)
        CreateAction(node, relative(record, child.get()));
}

// Starts the named step and what lies below it, even from the middle of a tree. SaveAction is not
// looked at, so held-back roots can be started this way.
void WidgetManager::createActionByName(Node* node, std::string_view name) {
    const FerxActionPtr record = getAction(node, name);
    if (VERIFY(record, "no scripted action is named " + std::string(name))) CreateAction(node, record);
}

Action* WidgetManager::OnCreateAction(Node* node, const FerxActionPtr& record) {
    // A new kind of step needs an entry here. For an instant one, the callback must cast the
    // record to the same step type that the entry names.
    static constexpr std::array kRunners{
        timed<FerxActionWaiteTime>(),
        timed<FerxActionSplineTo>(),
        timed<FerxActionBizerTo>(),
        timed<FerxActionBizerBy>(),
        timed<FerxActionMoveTo>(),
        timed<FerxActionMoveBy>(),
        timed<FerxActionMoveToBySpd>(),
        timed<FerxActionGravity>(),
        timed<FerxActionScaleTo>(),
        timed<FerxActionScaleXTo>(),
        timed<FerxActionScaleYTo>(),
        timed<FerxActionProgressTo>(),
        timed<FerxActionSizeTo>(),
        timed<FerxActionApleTo>(),
        timed<FerxActionRotaTo>(),
        timed<FerxActionRotaBy>(),
        instant<FerxActionSetPos, CB_FerxActionSetPos>(),
        instant<FerxActionSetSize, CB_FerxActionSetSize>(),
        instant<FerxActionRemoveSelf, CB_FerxActionRemoveSelf>(),
        instant<FerxActionSetScale, CB_FerxActionSetScale>(),
        instant<FerxActionSetAple, CB_FerxActionSetAple>(),
        instant<FerxActionSetVisible, CB_FerxActionSetVisible>(),
        instant<FerxActionStopAllAction, CB_FerxActionStopAllAction>(),
        instant<FerxActionSetOder, CB_FerxActionSetOder>(),
        instant<FerxActionSetProgress, CB_FerxActionSetProgress>(),
        instant<FerxActionSetRota, CB_FerxActionSetRota>(),
        instant<FerxActionCallAction, CB_FerxActionCallAction>(),
        instant<FerxActionCallButton, CB_FerxActionCallButton>(),
        instant<FerxActionCreateWidget, CB_FerxActionCreateWidget>(),
        instant<FerxActionRunAnim, CB_FerxActionRunAnim>(),
        instant<FerxActionPlaySound, CB_FerxActionPlaySound>(),
        instant<FerxActionSetTxt, CB_FerxActionSetTxt>(),
        instant<FerxActionSetImage, CB_FerxActionSetImge>(),
    };
    const auto* const runner = std::ranges::find(kRunners, record->type, &StepRunner::type);
    // A type without an entry gives null instead of an action.
    return runner == kRunners.end() ? nullptr : runner->build(node, record);
}

// Roots are searched in their stored order and the first match ends the search, so a repeated name
// hides the later ones.
FerxActionPtr WidgetManager::getAction(Node* node, std::string_view name) {
    if (!VERIFY(node)) return nullptr;
    for (const FerxActionPtr& root : actionRoots(node)) {
        if (FerxActionPtr found = getAction(root, name)) return found;
    }
    return nullptr;
}

// Goes depth first, testing a step before its children. If A holds B and X, and B holds an X of
// its own, the X inside B is found first. The record itself must not be null.
FerxActionPtr WidgetManager::getAction(const FerxActionPtr& record, std::string_view name) {
    if (record->name == name) return record;
    for (const auto& child : record->children) {
        if (FerxActionPtr found = getAction(relative(record, child.get()), name)) return found;
    }
    return nullptr;
}

// The node itself is tested first, then its ancestors. The result is null when the top is reached
// without a match.
Node* WidgetManager::getNodeByTag(Node* node, int tag) {
    while (node && node->tag() != tag)
        node = node->parent();
    return node;
}

// The steps that take no time

void WidgetManager::CB_FerxActionSetPos(Node* node, const FerxActionPtr& record) {
    node->setPosition(draw(as<FerxActionSetPos>(record).Pos, node));
}

void WidgetManager::CB_FerxActionSetSize(Node* node, const FerxActionPtr& record) {
    node->setContentSize(drawSize(as<FerxActionSetSize>(record).Size, node));
}

void WidgetManager::CB_FerxActionRemoveSelf(Node* node, const FerxActionPtr& record) {
    const int tag = as<FerxActionRemoveSelf>(record).ParentTag;
    // Tag 0 stands for the node that runs the step; any other tag picks the nearest match among
    // the node and its ancestors.
    Node* const removed = tag == 0 ? node : getNodeByTag(node, tag);
    if (VERIFY(removed)) removed->removeFromParent();
}

void WidgetManager::CB_FerxActionSetScale(Node* node, const FerxActionPtr& record) {
    node->setScale(draw(as<FerxActionSetScale>(record).Scale, node));
}

void WidgetManager::CB_FerxActionSetAple(Node* node, const FerxActionPtr& record) {
    node->setOpacity(alphaToOpacity(draw(as<FerxActionSetAple>(record).Aple, node)));
}

void WidgetManager::CB_FerxActionSetVisible(Node* node, const FerxActionPtr& record) {
    node->setVisible(as<FerxActionSetVisible>(record).Visible);
}

void WidgetManager::CB_FerxActionStopAllAction(Node* node, const FerxActionPtr& record) {
    // Must come before the children are started, or their fresh actions would be stopped along
    // with the rest.
    node->stopAllActions();
    // That has stopped the call which would have started this step's children, too.
    NextCreateAction(node, record);
}

void WidgetManager::CB_FerxActionSetOder(Node* node, const FerxActionPtr& record) {
    // The order counts among siblings, so a node without a parent is left alone.
    if (node->parent()) node->setZOrder(as<FerxActionSetOder>(record).Oder);
}

void WidgetManager::CB_FerxActionSetProgress(Node* node, const FerxActionPtr& record) {
    // On a node that is not a progress timer the step does nothing, and the chain carries on.
    if (auto* timer = castNode<ProgressTimer>(node))
        timer->setPercentage(draw(as<FerxActionSetProgress>(record).Percent, node));
}

void WidgetManager::CB_FerxActionSetRota(Node* node, const FerxActionPtr& record) {
    node->setRotation(draw(as<FerxActionSetRota>(record).Rota, node));
}

void WidgetManager::CB_FerxActionCallAction(Node* node, const FerxActionPtr& record) {
    const auto& step = as<FerxActionCallAction>(record);
    // Without OtherNodeName the step acts on its own node.
    Node* const target = step.OtherNodeName.empty() ? node : WidgetFun::getChildWidget(node, step.OtherNodeName);
    if (!VERIFY(target, step.OtherNodeName)) return;

    FerxActionPtr called;
    // The action is found in this node's tree but runs on the target, so a node can lend its own
    // action to another widget.
    if (!step.SelfActionName.empty()) called = getAction(node, step.SelfActionName);
    // Replaces the choice made above even if the target has no such action; the check at the end
    // then fails and nothing runs.
    if (!step.OtherActionName.empty()) called = getAction(target, step.OtherActionName);
    if (!step.ActionParentName.empty()) {
        // An enclosing step takes precedence over both names, but a failed search leaves the
        // earlier choice in place. Calling an enclosing step makes a loop: a group named blink
        // whose last step calls blink starts over each time it gets there.
        if (FerxActionPtr enclosing = enclosingStep(record, step.ActionParentName)) called = std::move(enclosing);
    }
    if (VERIFY(called, step.SelfActionName)) CreateAction(target, called);
}

void WidgetManager::CB_FerxActionCallButton(Node* node, const FerxActionPtr& record) {
    // Runs the release handlers bound to the name, without a record's actions or a click. The
    // handlers receive a null record here, so one that can be reached this way must not rely on
    // having it.
    callHandlers(s_kCBInfoListRelease, as<FerxActionCallButton>(record).ButtonName, node, nullptr);
}

void WidgetManager::CB_FerxActionCreateWidget(Node* node, const FerxActionPtr& record) {
    const auto& step = as<FerxActionCreateWidget>(record);
    // With RootNode the new widget becomes a sibling of the node, so it does not go away when the
    // node is removed; otherwise it becomes a child.
    Node* const created = createWidget(step.WidgetName, step.RootNode ? node->parent() : node);
    if (created && step.RootNode)
        created->setPosition(node->position() + utility::getOffectParentPos(node, step.OffectPos));
}

void WidgetManager::CB_FerxActionRunAnim(Node* node, const FerxActionPtr& record) {
    WidgetFun::runAnim(node, as<FerxActionRunAnim>(record).AnimName);
}

void WidgetManager::CB_FerxActionPlaySound(Node* /*node*/, const FerxActionPtr& record) {
    SoundFun::Instance()->playEffect(as<FerxActionPlaySound>(record).SoundName, false);
}

void WidgetManager::CB_FerxActionSetTxt(Node* node, const FerxActionPtr& record) {
    WidgetFun::setText(node, as<FerxActionSetTxt>(record).Txt);
}

void WidgetManager::CB_FerxActionSetImge(Node* node, const FerxActionPtr& record) {
    // The file name goes through getUserString together with the node rather than being used as
    // written, unlike the text in CB_FerxActionSetTxt.
    WidgetFun::setImagic(node, utility::getUserString(as<FerxActionSetImage>(record).ImageFile, node), true);
}
