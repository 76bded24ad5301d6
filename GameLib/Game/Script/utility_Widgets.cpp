// The helpers that need the widget toolkit: values that may come from a widget's user info, and the scrolling text.
#include "Engine/Action/Actions.h"
#include "Engine/Base/Numeric.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/Actions/NodeActions.h"
#include "GameLib/Game/Widget/WidgetFun.h"

#include <cstdlib>

namespace act = engine::act;
using engine::Node;

namespace {

constexpr float kRandomStepsPerUnit = 10;

constexpr float kSlideTime = 0.5F;
// Spent in two halves, before and after the scrolling. If the text fits, the halves follow each
// other directly.
constexpr float kReadingTime = 6;
// The same for every text, so a longer one scrolls faster.
constexpr float kScrollTime = 2;
constexpr float kScrollMargin = 10;
constexpr float kHideDelay = 0.2F;

} // namespace

// Draws in steps of a tenth, with the ends in either order. From 1 to 2 there are 10 steps, giving
// 1.0 to 1.9, so the larger end is not drawn.
float utility::getRandFloat(const RandFloat& value, Node* node) {
    if (!value.key.empty()) return parseFloat(WidgetFun::getWidgetUserInfo(node, value.key));
    const int steps = engine::truncateTo(fAbs(value.max - value.min) * kRandomStepsPerUnit);
    // A range narrower than one step has no steps, and the remainder below would divide by zero.
    if (steps == 0) return value.min;
    return fMin(value.min, value.max) + static_cast<float>(lrand48() % steps) / kRandomStepsPerUnit;
}

// With a key the whole point comes from the widget. Otherwise the two axes are drawn
// independently.
engine::Point utility::getRandPos(const RandPos& value, Node* node) {
    if (!value.key.empty()) return parsePoint(WidgetFun::getWidgetUserInfo(node, value.key));
    return {getRandFloat(value.x, node), getRandFloat(value.y, node)};
}

std::string utility::getUserString(const UserString& value, Node* node) {
    return value.key.empty() ? value.literal : WidgetFun::getWidgetUserInfo(node, value.key);
}

void utility::runPaoMaDeng(Node* root, const std::string& textName, const std::string& frameName,
                           const std::string& text, engine::Action* endAction) {
    Node* label = WidgetFun::getChildWidget(root, textName);
    const Node* frame = WidgetFun::getChildWidget(root, frameName);
    if (!VERIFY(label, textName) || !VERIFY(frame, frameName)) return;
    WidgetFun::setTextStr(label, text);

    const engine::Size window = frame->contentSize();
    label->setPosition({0, -window.height});
    // Ends an earlier run, which would otherwise go on moving the same label.
    label->stopAllActions();
    label->setVisible(true);

    // Measured after the new text is set, since the width depends on it. A window of 300 and a
    // label of 500 leave -200, so the label scrolls to -210 and its end clears the edge by the
    // margin.
    const float spare = window.width - label->contentSize().width;
    const float endX = spare > 0 ? 0 : spare - kScrollMargin;
    label->runAction(act::sequence({
        act::moveTo(kSlideTime, {0, 0}),
        act::delay(kReadingTime / 2),
        spare > 0 ? nullptr : act::moveTo(kScrollTime, {endX, 0}),
        act::delay(kReadingTime / 2),
        act::moveTo(kSlideTime, {endX, window.height}),
        VisibleAction::create(kHideDelay, false),
        endAction,
    }));
}
