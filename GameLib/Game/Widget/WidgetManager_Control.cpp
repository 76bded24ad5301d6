// The widget types that the player presses or drags: how each is made, and its own properties.
#include "Engine/Nodes/Label.h"
#include "Engine/Ui/CheckBox.h"
#include "GameLib/Game/Widget/Nodes/ButtonEx.h"
#include "GameLib/Game/Widget/Nodes/SelectBox.h"
#include "GameLib/Game/Widget/Nodes/SliderMenu.h"
#include "GameLib/Game/Widget/WidgetManager.h"
#include "GameLib/Game/Widget/WidgetProperty.h"

using namespace engine;

namespace {

using Value = const std::string&;

// In place of a pressed image: the normal one, darkened or enlarged.
constexpr std::string_view kAutoPress = "AutoPress";
// Both words stand where an image file name is expected, so no pressed image can go by either
// name.
constexpr std::string_view kActionPress = "ActionPress";

// Used at creation and for later PressTexture changes, so the two special words work in both
// places.
void setPressedLook(ButtonEx& button, Value value) {
    if (value == kAutoPress) {
        button.setPressColor(WidgetFun::kPressedTint);
    } else if (value == kActionPress) {
        button.setActionPress(true);
    } else {
        button.setImage(Button::State::Pressed, value);
        // White leaves the image's colours as they are; a separate pressed image needs no
        // darkening to look pressed.
        button.setPressedTint(kWhite);
    }
}

// Taking the setter as a template argument gives each label setter a plain function of its own
// with the signature that the property table needs.
template <auto Setter>
void throughTitle(ButtonEx& button, Value value) {
    through<Setter>(button.title(), value);
}

void setTitleColor(ButtonEx& button, Value value) {
    // The alpha in the layout's colour is discarded, so a half-transparent colour still gives
    // solid text. Fading is left to the Aple property.
    button.title().setTextColor(withAlpha(utility::parseColour(value), kOpaque));
}

void alignTitle(ButtonEx& button, Value value) {
    if (const auto alignment = parseEnum(value, HorizontalAlignment::Right))
        button.title().setHorizontalAlignment(*alignment);
}

void fadeWithChildren(ButtonEx& button, Value value) {
    // Needed for the children to fade along with the button; otherwise the alpha would apply to
    // the button alone.
    button.setCascadesOpacity(true);
    setAlpha(button, value);
}

// One file serves the box at rest and while pressed, and the tint tells the two apart. It also
// replaces the pressed image that createWidgetCheckBox took from the select texture.
void setBoxImage(CheckBox& box, Value file) {
    box.setImage(CheckBox::Image::Box, file);
    box.setImage(CheckBox::Image::PressedBox, file);
    box.setPressedTint(WidgetFun::kPressedTint);
}

constexpr auto kButtonProperties = std::to_array<Property<ButtonEx>>({
    {"NomalTexture", [](ButtonEx& button, Value value) { button.setImage(Button::State::Normal, value); }},
    {"PressTexture", setPressedLook},
    {"DisableTexture", [](ButtonEx& button, Value value) { button.setImage(Button::State::Disabled, value); }},
    {"Scale9", through<&Button::setNineSliced>},
    {"ContentSize", through<&Button::setContentSize>},
    {"Enable", [](ButtonEx& button, Value value) { WidgetFun::setEnable(&button, utility::parseBool(value)); }},
    {"ShowTxt", through<&Button::setTitleText>},
    {"FontName", throughTitle<&Label::setFontName>},
    {"FontSize", throughTitle<&Label::setFontSize>},
    {"Color", setTitleColor},
    {"Aple", fadeWithChildren},
    {"OutLineColor", [](ButtonEx& button, Value value) { button.title().setOutline(utility::parseColour4(value)); }},
    {"Alignment", alignTitle},
});

// SelectTexture changes the mark alone here. The pressed and disabled images given at creation
// stay as they are.
constexpr auto kCheckBoxProperties = std::to_array<Property<CheckBox>>({
    {"UnSelectTexture", setBoxImage},
    {"SelectTexture", [](CheckBox& box, Value value) { box.setImage(CheckBox::Image::Mark, value); }},
    {"Checked", through<&CheckBox::setChecked>},
});

// The maximum value and the travel are read once, in createWidgetSider; this table can change
// MoveByX but not those two.
constexpr auto kSliderProperties = std::to_array<Property<SliderMenu>>({
    {"MoveByX", through<&SliderMenu::setMoveByX>},
});

} // namespace

Node* WidgetManager::createWidgetButton(const WidgetButton& info) {
    // The pressed image is left empty because PressTexture may hold AutoPress or ActionPress,
    // which must not be loaded as a file. setPressedLook sorts that out once the button exists.
    ButtonEx* const button = ButtonEx::create(info.NomalTexture, {}, info.DisableTexture);
    if (!VERIFY(button)) return nullptr;
    setPressedLook(*button, info.PressTexture);
    button->setTouchHandler(ButtonReleaseEx);
    return button;
}

void WidgetManager::changeButtonProperty(Node* node, std::string_view key, const std::string& value) {
    applyProperty(kButtonProperties, dynamic_cast<ButtonEx*>(node), key, value);
}

Node* WidgetManager::createWidgetCheckBox(const WidgetCheckBox& info) {
    CheckBox* const box = CheckBox::create(info.UnSelectTexture, info.SelectTexture);
    if (!VERIFY(box)) return nullptr;
    // The layout gives two images, so the select texture also stands in for the pressed box and
    // for both disabled images.
    for (const auto image : {CheckBox::Image::PressedBox, CheckBox::Image::DisabledBox, CheckBox::Image::DisabledMark})
        box->setImage(image, info.SelectTexture);
    // The box reports changes of its tick, not touch phases, so this path runs release handlers
    // and actions but no begin handlers.
    box->setCheckHandler(CheckButtonReleaseEx);
    return box;
}

void WidgetManager::changeCheckBoxProperty(Node* node, std::string_view key, const std::string& value) {
    applyProperty(kCheckBoxProperties, dynamic_cast<CheckBox*>(node), key, value);
}

Node* WidgetManager::createWidgetSelectBox(const WidgetSelectBox& info) {
    return SelectBox::create(info.UnSelectTexture, info.SelectTexture);
}

// A select box gets its images at creation and takes no properties of its own afterwards.
void WidgetManager::changeSelectBoxProperty(Node* /*node*/, std::string_view /*key*/, const std::string& /*value*/) {}

Node* WidgetManager::createWidgetSider(const WidgetSider& info) {
    MenuItem* const knob = WidgetFun::createMenu(info.NomalTexture, info.PressTexture, info.DisableTexture);
    SliderMenu* const slider = SliderMenu::create(knob);
    if (!VERIFY(slider)) return nullptr;
    // The name is the same for each slider made here, so a lookup by name can rely on it.
    WidgetFun::setName(knob, "Button");
    slider->setontrolItem(knob);
    slider->setMaxPosY(info.MaxPosY);
    slider->setMaxValue(info.MaxValue);
    slider->setMoveByX(info.MoveByX);
    // Sends the slider's reports through ButtonAction, where the ButtonProgress action reads the
    // value and the maximum back from the slider.
    slider->setTarget(SilderValue);
    slider->setPosition({});
    return slider;
}

void WidgetManager::changeSiderProperty(Node* node, std::string_view key, const std::string& value) {
    applyProperty(kSliderProperties, dynamic_cast<SliderMenu*>(node), key, value);
}

// The type has its place among the create functions, but a call fails the check and yields null,
// so callers must be ready for that.
Node* WidgetManager::createWidgetSwitch_Button(const WidgetSwitch_Button& /*info*/) {
    FAIL_CHECK("a switch button cannot be created");
    return nullptr;
}

void WidgetManager::changeSwitch_ButtonProperty(Node* /*node*/, std::string_view /*key*/,
                                                const std::string& /*value*/) {}
