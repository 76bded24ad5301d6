// The widget types that show a text: how each is made, and its own properties.
#include "Engine/Nodes/Label.h"
#include "Engine/Ui/RichText.h"
#include "Engine/Ui/Text.h"
#include "GameLib/Game/Widget/Nodes/ColorTxt.h"
#include "GameLib/Game/Widget/Nodes/EditBoxWidget.h"
#include "GameLib/Game/Widget/Nodes/LabelAtlasAction.h"
#include "GameLib/Game/Widget/Nodes/Scale9SpriteEx.h"
#include "GameLib/Game/Widget/WidgetManager.h"
#include "GameLib/Game/Widget/WidgetProperty.h"

using namespace engine;

namespace {

using Value = const std::string&;

template <auto Setter>
void throughLabel(Text& text, Value value) {
    through<Setter>(text.label(), value);
}

void alignLeft(Text& text, Value value) {
    if (utility::parseBool(value)) text.label().setHorizontalAlignment(HorizontalAlignment::Left);
}

/// "red green blue alpha", with or without ":width"
void setOutline(Text& text, Value value) {
    constexpr Rgba kClear{0, 0, 0, 0};
    const auto fields = utility::split(value, ":");
    if (fields.size() == 2)
        text.label().setOutline(utility::parseColour4(fields[0]), static_cast<float>(utility::parseInt(fields[1])));
    else
        text.label().setOutline(fields.size() == 1 ? utility::parseColour4(fields[0]) : kClear);
}

template <auto Setter>
void throughAnimatedNumber(AtlasLabel& label, Value value) {
    if (auto* animated = castNode<LabelAtlasAction>(&label)) through<Setter>(*animated, value);
}

std::uint8_t parseOpacity(Value value) {
    return static_cast<std::uint8_t>(std::max(utility::parseInt(value), 0));
}

void setInputMode(EditBoxWidget& box, Value value) {
    if (value == "ANY") box.setInputMode(EditBox::InputMode::Any);
}

/// "tag:colour:font size:text"
void appendText(RichText& text, Value value) {
    const auto fields = utility::split(value, ":");
    if (!VERIFY(fields.size() == 4, value)) return;
    text.appendText({utility::parseInt(fields[0]), utility::parseColour(fields[1]), kOpaque}, fields[3], {},
                    static_cast<float>(utility::parseInt(fields[2])));
}

/// "tag:opacity:file"
void appendImage(RichText& text, Value value) {
    const auto fields = utility::split(value, ":");
    if (!VERIFY(fields.size() == 3, value)) return;
    text.appendImage({utility::parseInt(fields[0]), kWhite, parseOpacity(fields[1])}, fields[2]);
}

/// "tag:opacity:template"
void appendWidget(RichText& text, Value value) {
    const auto fields = utility::split(value, ":");
    if (!VERIFY(fields.size() == 3, value)) return;
    Node* const widget = WidgetManager::createWidget(fields[2], Node::create());
    if (!widget) return;
    widget->detachFromParent();
    text.appendNode({utility::parseInt(fields[0]), kWhite, parseOpacity(fields[1])}, widget);
}

constexpr auto kTextProperties = std::to_array<Property<Text>>({
    {"AnchorPoint", through<&Text::setAnchor>},
    {"IsLeft", alignLeft},
    {"Dimensions", throughLabel<&Label::setArea>},
    {"ShowTxt", through<&Text::setText>},
    {"Aple", setAlpha},
    {"FontName", throughLabel<&Label::setFontName>},
    {"FontSize",
     [](Text& text, Value value) { text.label().setFontSize(static_cast<float>(utility::parseInt(value))); }},
    {"Color", [](Text& text, Value value) { WidgetFun::setTextColor(&text, value); }},
    {"OutLine", setOutline},
});

constexpr auto kColorTextProperties = std::to_array<Property<ColorTxt>>({
    {"MaxLineLength", [](ColorTxt& text, Value value) { text.setMaxLineLength(utility::parseUInt(value)); }},
    {"ShowTxt", through<&ColorTxt::setShowTxt>},
});

constexpr auto kAtlasProperties = std::to_array<Property<AtlasLabel>>({
    {"ShowTxt", through<&AtlasLabel::setString>},
    {"Opacity", [](AtlasLabel& label, Value value) { label.setOpacity(parseOpacity(value)); }},
    {"IsAction", throughAnimatedNumber<&LabelAtlasAction::setIsAction>},
    {"IsInShaortTxt", throughAnimatedNumber<&LabelAtlasAction::setIsInShaortTxt>},
});

constexpr auto kEditProperties = std::to_array<Property<EditBoxWidget>>({
    {"PlaceHolderTxt", through<&EditBox::setPlaceholder>},
    {"PlaceHolder", through<&EditBox::setPlaceholder>},
    {"ShowTxt", through<&EditBox::setText>},
    {"holderFontColor", through<&EditBox::setPlaceholderColor>},
    {"FontName", through<&EditBox::setFontName>},
    {"Dimensions", through<&EditBox::setContentSize>},
    {"FontSize",
     [](EditBoxWidget& box, Value value) { box.setFontSize(static_cast<float>(utility::parseInt(value))); }},
    {"Color", through<&EditBox::setFontColor>},
    {"PassWord", [](EditBoxWidget& box, Value) { box.setPassword(true); }},
    {"MaxCout", through<&EditBox::setMaxLength>},
    {"TypeNumber", [](EditBoxWidget& box, Value) { box.setInputMode(EditBox::InputMode::Number); }},
    {"InputMode", setInputMode},
});

// The common "Size" is what makes a rich text wrap.
constexpr auto kRichTextProperties = std::to_array<Property<RichText>>({
    {"ElementText", appendText},
    {"ElementImagic", appendImage},
    {"ElementCustomNode", appendWidget},
});

} // namespace

Node* WidgetManager::createWidgetTxt(const WidgetTxt& info) {
    // A text is centred in its "Dimensions": layouts can ask for "IsLeft", but have no key for the centre.
    Text* const text = Text::create(info.ShowTxt, {}, static_cast<float>(info.FontSize));
    text->label().setHorizontalAlignment(HorizontalAlignment::Centre);
    text->label().setVerticalAlignment(engine::VerticalAlignment::Centre);
    return text;
}

void WidgetManager::changeTxtProperty(Node* node, std::string_view key, const std::string& value) {
    applyProperty(kTextProperties, castNode<Text>(node), key, value);
}

Node* WidgetManager::createWidgetColorTxt(const WidgetColorTxt& /*info*/) {
    return ColorTxt::create();
}

void WidgetManager::changeColorTxtProperty(Node* node, std::string_view key, const std::string& value) {
    applyProperty(kColorTextProperties, castNode<ColorTxt>(node), key, value);
}

Node* WidgetManager::createWidgetTxtAtlas(const WidgetTxtAtlas& info) {
    if (info.ActionNum)
        return LabelAtlasAction::create(info.ShowTxt, info.Texture, info.Width, info.Height, info.StartChar);
    return AtlasLabel::create(info.ShowTxt, info.Texture, info.Width, info.Height, info.StartChar);
}

void WidgetManager::changeTxtAtlasProperty(Node* node, std::string_view key, const std::string& value) {
    applyProperty(kAtlasProperties, castNode<AtlasLabel>(node), key, value);
}

Node* WidgetManager::createWidgetEdit(const WidgetEdit& info) {
    EditBoxWidget* const box = EditBoxWidget::create(info.Size, Scale9SpriteEx::create(info.BackTexture));
    if (VERIFY(box)) box->setPlaceholder(info.ShowTxt);
    return box;
}

void WidgetManager::changeEditProperty(Node* node, std::string_view key, const std::string& value) {
    applyProperty(kEditProperties, dynamic_cast<EditBoxWidget*>(node), key, value);
}

Node* WidgetManager::createWidgetRichText(const WidgetRichText& /*info*/) {
    return RichText::create();
}

void WidgetManager::changeRichTextProperty(Node* node, std::string_view key, const std::string& value) {
    applyProperty(kRichTextProperties, castNode<RichText>(node), key, value);
}
