// Texts, atlas numbers and edit boxes.
#include "Engine/Nodes/Label.h"
#include "Engine/Ui/Text.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/Nodes/ColorTxt.h"
#include "GameLib/Game/Widget/Nodes/EditBoxWidget.h"
#include "GameLib/Game/Widget/Nodes/LabelAtlasAction.h"
#include "GameLib/Game/Widget/WidgetFun.h"

using namespace engine;

namespace {

// Takes the wording by value, so the caller's text stays as it was and the filled copy is
// returned: "Level #" with a value whose text is "7" gives "Level 7".
std::string filledIn(std::string wording, const ShownText& value) {
    utility::StringReplace(wording, "#", value.text);
    return wording;
}

} // namespace

// The type of the node is tested at run time, and when checked gives null the call changes
// nothing.
void WidgetFun::setTextStr(Node* node, const std::string& text) {
    if (auto* widget = checked<Text>(node, __func__)) widget->setText(text);
}

void WidgetFun::setTextStr(Node* root, Name name, const std::string& text) {
    setTextStr(named(root, name), text);
}

void WidgetFun::setText(Node* node, const ShownText& value) {
    setTextStr(node, value.text);
}

void WidgetFun::setText(Node* root, Name name, const ShownText& value) {
    setText(named(root, name), value);
}

// Looks the child up with getChildWidgetByName, where the setters go through named. A failed check
// gives an empty string, which a caller cannot tell from a widget that shows no text.
std::string WidgetFun::getText(Node* root, Name plainName) {
    const auto* widget = checked<Text>(getChildWidgetByName(root, plainName), __func__);
    return widget ? widget->text() : std::string();
}

// The colour goes to the label inside the widget, with the alpha set to kOpaque, so this call
// cannot be used to make a text translucent.
void WidgetFun::setTextColor(Node* node, const std::string& colour) {
    if (auto* widget = checked<Text>(node, __func__))
        widget->label().setTextColor(withAlpha(utility::parseColour(colour), kOpaque));
}

void WidgetFun::setTextColor(Node* root, Name name, const std::string& colour) {
    setTextColor(named(root, name), colour);
}

// Repeats the check instead of forwarding, because the overload for a node takes the colour as
// text. Both end with the same opaque alpha.
void WidgetFun::setTextColor(Node* root, Name name, Rgb colour) {
    if (auto* widget = checked<Text>(named(root, name), __func__))
        widget->label().setTextColor(withAlpha(colour, kOpaque));
}

// Moves the label right by half its width. With a centred anchor, a label 80 wide at x 100 goes to
// x 140, and its left edge lands on 100, where its middle was. Set the text first, since the width
// is read now, and call this once for a position: a second call shifts the label again.
void WidgetFun::setLabelKeepLeft(Node* root, Name name) {
    Node* const label = named(root, name);
    // A null label fails too, as a dynamic_cast of null gives null.
    if (VERIFY(dynamic_cast<Label*>(label) || dynamic_cast<Text*>(label)))
        label->setPosition(label->position() + Point{label->contentSize().width / 2, 0});
}

void WidgetFun::setColorText(Node* node, const std::string& markup) {
    if (auto* widget = checked<ColorTxt>(node, __func__)) widget->setShowTxt(markup);
}

void WidgetFun::setColorText(Node* root, Name name, const std::string& markup) {
    setColorText(named(root, name), markup);
}

void WidgetFun::setAtlasTxt(Node* node, const ShownText& value) {
    if (auto* label = checked<AtlasLabel>(node, __func__)) label->setString(value.text);
}

void WidgetFun::setAtlasTxt(Node* root, Name name, const ShownText& value) {
    setAtlasTxt(named(root, name), value);
}

void WidgetFun::setAtlasActionTxt(Node* node, int value) {
    if (auto* label = checked<LabelAtlasAction>(node, __func__)) label->setStringAction(value);
}

void WidgetFun::setAtlasActionTxt(Node* root, Name name, int value) {
    setAtlasActionTxt(named(root, name), value);
}

// Parses the number back from the label's string. A failed check gives 0, the same as a label that
// shows 0.
int WidgetFun::getAtlasActionTxt(Node* node) {
    const auto* label = checked<LabelAtlasAction>(node, __func__);
    return label ? utility::parseInt(label->string()) : 0;
}

int WidgetFun::getAtlasActionTxt(Node* root, Name name) {
    return getAtlasActionTxt(named(root, name));
}

void WidgetFun::setEditeText(Node* node, const std::string& text) {
    if (auto* box = checked<EditBoxWidget>(node, __func__)) box->setText(text);
}

void WidgetFun::setEditeText(Node* root, Name name, const std::string& text) {
    setEditeText(named(root, name), text);
}

std::string WidgetFun::getEditeText(Node* root, Name name) {
    const auto* box = checked<EditBoxWidget>(named(root, name), __func__);
    return box ? box->text() : std::string();
}

void WidgetFun::SetEditReturnAction(Node* node, std::function<void()> action) {
    if (auto* box = checked<EditBoxWidget>(node, __func__)) box->SetReturnAction(std::move(action));
}

// The callable is moved on at both steps, so forwarding it makes no further copy.
void WidgetFun::SetEditReturnAction(Node* root, Name name, std::function<void()> action) {
    SetEditReturnAction(named(root, name), std::move(action));
}

// Starts from the wording kept in the node's user info, not from the text on show. The "#" is
// therefore still there on the next call, and the value can be updated as often as needed.
void WidgetFun::setPlaceTextKey(Node* node, std::string_view key, const ShownText& value) {
    if (VERIFY(node)) setTextStr(node, filledIn(getWidgetUserInfo(node, key), value));
}

void WidgetFun::setPlaceTextKey(Node* root, Name name, std::string_view key, const ShownText& value) {
    setPlaceTextKey(named(root, name), key, value);
}

// Fills the wording in two passes, first value first. The second pass works on the result of the
// first, so it also sees whatever text the first value brought in.
void WidgetFun::setPlaceTextKey2(Node* node, std::string_view key, const ShownText& first, const ShownText& second) {
    if (VERIFY(node)) setTextStr(node, filledIn(filledIn(getWidgetUserInfo(node, key), first), second));
}

void WidgetFun::setPlaceTextKey2(Node* root, Name name, std::string_view key, const ShownText& first,
                                 const ShownText& second) {
    setPlaceTextKey2(named(root, name), key, first, second);
}

// "Txt" is the user-info key under which the skin must keep the wording for this short form.
void WidgetFun::setPlaceText(Node* node, const ShownText& value) {
    setPlaceTextKey(node, "Txt", value);
}

void WidgetFun::setPlaceText(Node* root, Name name, const ShownText& value) {
    setPlaceText(named(root, name), value);
}
