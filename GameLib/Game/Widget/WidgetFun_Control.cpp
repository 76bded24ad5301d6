// Buttons, boxes, sliders, progress bars and lists.
#include "Engine/Ui/CheckBox.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/Nodes/ButtonEx.h"
#include "GameLib/Game/Widget/Nodes/ListViewEx.h"
#include "GameLib/Game/Widget/Nodes/ProgressBarWidget.h"
#include "GameLib/Game/Widget/Nodes/SelectBox.h"
#include "GameLib/Game/Widget/Nodes/SliderMenu.h"
#include "GameLib/Game/Widget/WidgetFun.h"

using namespace engine;

void WidgetFun::setEnable(Node* node, bool enabled) {
    // A null node is reported under this function's name, while a widget of another kind is
    // reported by castNode(). Both end in null.
    auto* const button = checked<ButtonEx>(node, __func__);
    if (!button) return;
    button->setBright(enabled);
    button->setEnabled(enabled);
    button->setTouchEnabled(enabled);
}

void WidgetFun::setEnable(Node* root, Name name, bool enabled) {
    setEnable(named(root, name), enabled);
}

void WidgetFun::setButtonEnabled(Node* node, bool enabled) {
    // Neither setBright() nor setTouchEnabled() is called here, so this is no full counterpart to
    // an earlier setEnable(false).
    if (auto* button = checked<ButtonEx>(node, __func__)) button->setEnabled(enabled);
}

void WidgetFun::setButtonEnabled(Node* root, Name name, bool enabled) {
    setButtonEnabled(named(root, name), enabled);
}

void WidgetFun::setButtonImagic(Node* node, const std::string& file, bool withPressed) {
    auto* const button = checked<ButtonEx>(node, __func__);
    if (!button) return;
    // The size must be measured before the image changes, since the new image brings its own
    // dimensions. A 100 by 50 button at scale 0.5 is shown as 50 by 25; a 200 by 100 image then
    // needs scale 0.25 to match.
    const Size size = shownSize(*button);
    button->setImage(Button::State::Normal, file);
    // Passing false doesn't clear the tint, so one set by an earlier call remains.
    if (withPressed) button->setPressColor(kPressedTint);
    utility::setSpriteScaleBySize(button, size);
}

void WidgetFun::setButtonImagic(Node* root, Name name, const std::string& file, bool withPressed) {
    setButtonImagic(named(root, name), file, withPressed);
}

void WidgetFun::setButtonTxt(Node* node, const std::string& text) {
    if (auto* button = checked<ButtonEx>(node, __func__)) button->setTitleText(text);
}

void WidgetFun::setButtonTxt(Node* root, Name name, const std::string& text) {
    setButtonTxt(named(root, name), text);
}

std::string WidgetFun::getButtonTxt(Node* node) {
    const auto* button = checked<ButtonEx>(node, __func__);
    // The empty text stands for a missing or wrong widget as well as for an empty title.
    return button ? button->titleText() : std::string();
}

std::string WidgetFun::getButtonTxt(Node* root, Name name) {
    return getButtonTxt(named(root, name));
}

void WidgetFun::setChecked(Node* node, bool on) {
    if (auto* box = checked<CheckBox>(node, __func__)) box->setChecked(on);
}

void WidgetFun::setChecked(Node* root, Name name, bool on) {
    setChecked(named(root, name), on);
}

bool WidgetFun::isChecked(Node* node) {
    const auto* box = checked<CheckBox>(node, __func__);
    // A missing or wrong widget reads as unchecked, after the failed check.
    return box && box->isChecked();
}

bool WidgetFun::isChecked(Node* root, Name name) {
    return isChecked(named(root, name));
}

void WidgetFun::setSelectBoxTag(Node* root, Name name, int tag) {
    Node* const box = named(root, name);
    // The tag belongs to every node, so no cast is made and a widget of any kind is accepted.
    if (VERIFY(box, " not find btn")) box->setTag(tag);
}

void WidgetFun::addSelectBoxCB(Node* root, Name plainName, SelectBoxCallback callback) {
    // The lookup takes plain names only and doesn't log a name that is not found; the failed check
    // then carries just the operation.
    if (auto* box = checked<SelectBox>(getChildWidgetByName(root, plainName), __func__))
        box->addCallBack(std::move(callback));
}

void WidgetFun::addSelectBoxCB(Node* root, Name plainName, SelectBoxCallback callback, int tag) {
    // One lookup serves both changes, so the box gets the callback and the tag or neither of them.
    auto* const box = checked<SelectBox>(getChildWidgetByName(root, plainName), __func__);
    if (!box) return;
    box->addCallBack(std::move(callback));
    box->setTag(tag);
}

void WidgetFun::setSelectStatus(Node* root, Name plainName, bool selected) {
    // As in addSelectBoxCB(), a colon in the name is not treated as a path.
    if (auto* box = checked<SelectBox>(getChildWidgetByName(root, plainName), __func__)) box->setSelectStatus(selected);
}

void WidgetFun::setSliderMenuActValue(Node* root, Name name, float value) {
    // A missing widget and one of another kind both become null here. The log tells them apart,
    // because named() writes an entry only for the missing one.
    auto* const slider = dynamic_cast<SliderMenu*>(named(root, name));
    if (VERIFY(slider, "pItem  error")) slider->setActValue(value);
}

void WidgetFun::setProgress(Node* root, Name name, float current, float maximum) {
    auto* const bar = dynamic_cast<ProgressBarWidget*>(named(root, name));
    // Both numbers go to the bar as given, without being divided or limited here.
    if (VERIFY(bar, "pProgress error")) bar->setProgressWithData(current, maximum);
}

ListViewEx* WidgetFun::getListViewWidget(Node* root, Name name) {
    auto* const list = dynamic_cast<ListViewEx*>(named(root, name));
    // The check reports but doesn't stop the function, so callers have to be ready for a null
    // list.
    VERIFY(list, "pListView error");
    return list;
}
