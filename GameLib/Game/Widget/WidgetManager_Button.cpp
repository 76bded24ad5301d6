// What happens when a widget is pressed: the handlers bound to its name, then the actions that its layout gives it.
#include "Engine/Action/Actions.h"
#include "Engine/Ui/Widget.h"
#include "GameLib/Game/Script/SoundFun.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/Nodes/ProgressBarWidget.h"
#include "GameLib/Game/Widget/Nodes/SliderMenu.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "GameLib/Game/Widget/WidgetManager.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace {

// A record that holds this key takes over the press sound: ButtonAction then leaves out the
// standard click. That holds for an empty value too, so an empty Sound action makes a button
// silent.
constexpr std::string_view kSoundKey = "Sound";

/// One button action as it runs.
struct Press {
    // Widget names in an action's value are looked up from here, not from the button, so a button
    // can address widgets outside itself.
    Node* base;
    Node* button;
    // A reference into the caller's data, so a Press must not be kept beyond the run of its
    // action.
    const std::string& value;

    Node* find(std::string_view name) const { return WidgetFun::getChildWidget(base, name); }
    std::vector<std::string> fields() const { return utility::split(value, ":"); }
};

// Stops everything that runs on the node, so that two slides in quick succession do not pull it
// towards two places. A scripted action chain on the same node is cut off as well, because its
// follow-up call is one of the node's actions.
void slide(Node* node, Point destination, float seconds) {
    node->stopAllActions();
    node->runAction(act::moveTo(seconds, destination));
}

/// "widget:action"
void callAction(const Press& press) {
    const auto fields = press.fields();
    // "panel:open" gives two fields and calls the action open on panel. Any other number of fields
    // fails the check and nothing is called.
    if (VERIFY(fields.size() == 2, press.value)) WidgetFun::CallAction(press.base, fields[0], fields[1]);
}

void toggleVisibility(const Press& press) {
    if (Node* target = press.find(press.value)) target->setVisible(!target->isVisible());
}

/// "widget:x y"
void setPosition(const Press& press) {
    const auto fields = press.fields();
    if (!VERIFY(fields.size() == 2, press.value)) return;
    // Moves the target at once and leaves its running actions alone, unlike moveTarget, which goes
    // through slide.
    if (Node* target = press.find(fields[0])) target->setPosition(utility::parsePoint(fields[1]));
}

void playSound(const Press& press) {
    if (!press.value.empty()) SoundFun::Instance()->playEffect(press.value, false);
}

void showSliderOnBar(const Press& press) {
    const auto* slider = castNode<SliderMenu>(press.button);
    if (!slider) return;
    // The bar has to be the direct parent of the slider. The action's value is not used, and any
    // other arrangement is ignored.
    if (auto* bar = castNode<ProgressBarWidget>(slider->parent()))
        bar->setProgressWithData(slider->getValue(), slider->getMaxValue());
}

void toggleSlide(const Press& press) {
    // The button remembers in its own user info which way it last sent the target. With MoveState
    // false, a press slides the target out and stores true; the next press reads true and slides
    // it back in.
    const bool out = !utility::parseBool(WidgetFun::getWidgetUserInfo(press.button, "MoveState"));
    WidgetManager::setBakListVisible(press.find(press.value), out);
    WidgetFun::setWidgetUserInfo(press.button, "MoveState", utility::toString(out));
}

/// "widget:x y:seconds"
void moveTarget(const Press& press) {
    const auto fields = press.fields();
    if (!VERIFY(fields.size() == 3, press.value)) return;
    // "panel:10 20:0.5" slides panel to (10, 20) in half a second.
    if (Node* target = press.find(fields[0]))
        slide(target, utility::parsePoint(fields[1]), utility::parseFloat(fields[2]));
}

/// "widget:z-order"
void reorder(const Press& press) {
    const auto fields = press.fields();
    if (fields.size() != 2) return;
    if (Node* target = press.find(fields[0])) target->setZOrder(utility::parseInt(fields[1]));
}

/// "widget:key:value"
void setUserInfo(const Press& press) {
    const auto fields = press.fields();
    // The colon separates the fields, so a value that contains one makes more than three fields
    // and is dropped without a report.
    if (fields.size() == 3) WidgetFun::setWidgetUserInfo(press.base, fields[0], fields[1], fields[2]);
}

// A plain function pointer is enough, since the lambdas in the table capture nothing, and it lets
// the table be constexpr.
struct ButtonActionKind {
    std::string_view key;
    void (*run)(const Press& press);
};

// Keys must match the text in a record's actions exactly, unusual spellings included, so renaming
// one here cuts off the layouts that use it. The first match wins, so a key should appear once.
constexpr auto kButtonActions = std::to_array<ButtonActionKind>({
    {"Show", [](const Press& press) { WidgetFun::setVisible(press.base, press.value, true); }},
    {"Hide", [](const Press& press) { WidgetFun::setVisible(press.base, press.value, false); }},
    {"Disable", [](const Press& press) { WidgetFun::setEnable(press.base, press.value, false); }},
    {"Able", [](const Press& press) { WidgetFun::setEnable(press.base, press.value, true); }},
    {"CallAction", callAction},
    {"ActionStart", [](const Press& press) { WidgetFun::ActionStart(press.base, press.value); }},
    {"ActionEnd", [](const Press& press) { WidgetFun::ActionEnd(press.base, press.value); }},
    {"AutoShow", toggleVisibility},
    {"SetPos", setPosition},
    {kSoundKey, playSound},
    {"ButtonProgress", showSliderOnBar},
    {"AutoMove", toggleSlide},
    {"Move", moveTarget},
    {"StartMove", [](const Press& press) { WidgetManager::setBakListVisible(press.find(press.value), true); }},
    {"BackMove", [](const Press& press) { WidgetManager::setBakListVisible(press.find(press.value), false); }},
    {"SetOder", reorder},
    {"SetUserInfo", setUserInfo},
});

} // namespace

// A deque, because push_back leaves references to its elements valid: a handler may bind another
// one while it is itself being run from this list. A vector could move the running handler in
// memory.
std::deque<Button_CBInfo> WidgetManager::s_kCBInfoListRelease;
std::deque<Button_CBInfo> WidgetManager::s_kCBInfoListBegin;

// A name may be bound several times; its handlers all run, in the order in which they were bound.
// An empty handler is refused here, so callHandlers can call each entry without a test.
void WidgetManager::addButtonCB(std::string_view name, ButtonHandler handler) {
    if (VERIFY(handler, name)) s_kCBInfoListRelease.push_back({std::string(name), std::move(handler)});
}

void WidgetManager::addButtonCBBegin(std::string_view name, ButtonHandler handler) {
    if (VERIFY(handler, name)) s_kCBInfoListBegin.push_back({std::string(name), std::move(handler)});
}

// A name bound in both lists, or several times in one, appears once in the result.
std::set<std::string> WidgetManager::boundButtonNames() {
    std::set<std::string> names;
    for (const auto* bindings : {&s_kCBInfoListRelease, &s_kCBInfoListBegin}) {
        for (const Button_CBInfo& binding : *bindings)
            names.insert(binding.name);
    }
    return names;
}

void WidgetManager::callHandlers(const std::deque<Button_CBInfo>& bindings, const std::string& name, Node* sender,
                                 WidgetUserInfo* record) {
    // A handler may drop the last other reference to the widget or its record. In a press, name
    // refers to text inside the record, and the loop still compares against it after each handler.
    const Strong<Node> keptSender = sender;
    const Strong<WidgetUserInfo> keptRecord = record;
    // By index: what a handler binds is part of the same pass.
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        if (bindings[i].name == name) bindings[i].handler(sender, record);
    }
}

// Touch down runs the begin handlers alone. The release handlers, the record's actions and the
// click wait for Ended; other touch events do nothing.
void WidgetManager::ButtonReleaseEx(RefCounted* sender, TouchEvent event) {
    auto* const widget = dynamic_cast<Widget*>(sender);
    WidgetUserInfo* const record = WidgetFun::getUserInfo(widget);
    if (!VERIFY(record)) return;
    if (event == TouchEvent::Began) callHandlers(s_kCBInfoListBegin, record->name, widget, record);
    if (event == TouchEvent::Ended) ButtonAction(widget, record, true);
}

// Ticking and unticking take the same path, and the new state is not passed on, so a handler that
// needs it must ask the box.
void WidgetManager::CheckButtonReleaseEx(RefCounted* sender, bool /*selected*/) {
    ButtonRelease(sender);
}

void WidgetManager::ButtonRelease(RefCounted* sender) {
    auto* const widget = dynamic_cast<Widget*>(sender);
    WidgetUserInfo* const record = WidgetFun::getUserInfo(widget);
    if (VERIFY(record)) ButtonAction(widget, record, true);
}

// Each report from the slider counts as a full press: release handlers, then actions such as
// ButtonProgress, then the click unless the record has a Sound action.
void WidgetManager::SilderValue(RefCounted* sender) {
    auto* const slider = dynamic_cast<SliderMenu*>(sender);
    WidgetUserInfo* const record = WidgetFun::getUserInfo(slider);
    if (VERIFY(record)) ButtonAction(slider, record, true);
}

void WidgetManager::ButtonAction(Node* node, WidgetUserInfo* record, bool playClick) {
    if (!VERIFY(node && record)) return;
    // A handler may take the widget out of its scene, or give it another record.
    const Strong<Node> keptNode = node;
    const Strong<WidgetUserInfo> keptRecord = record;
    callHandlers(s_kCBInfoListRelease, record->name, node, record);

    // Looked up after the handlers, so the actions work on the tree as the handlers left it.
    Node* const base = getBaseNode(node);
    bool soundChosen = false;
    // Uses the record that the press began with, even if a handler has since given the node
    // another one.
    for (const auto& [key, value] : record->actions) {
        ButtonAction(base, node, key, value);
        soundChosen = soundChosen || key == kSoundKey;
    }
    if (playClick && !soundChosen) SoundFun::Instance()->playButtonEffect();
}

// A key that is not in the table is skipped silently.
void WidgetManager::ButtonAction(Node* base, Node* button, std::string_view key, const std::string& value) {
    const auto* const action = std::ranges::find(kButtonActions, key, &ButtonActionKind::key);
    if (action != kButtonActions.end()) action->run({base, button, value});
}

// The moved node itself carries both end positions and the duration, so AutoMove, StartMove and
// BackMove need no more than its name. Null is accepted, which lets them pass on the result of a
// failed lookup.
void WidgetManager::setBakListVisible(Node* node, bool out) {
    if (!node) return;
    slide(node, utility::parsePoint(WidgetFun::getWidgetUserInfo(node, out ? "OutPos" : "InPos")),
          utility::parseFloat(WidgetFun::getWidgetUserInfo(node, "MoveTime")));
}
