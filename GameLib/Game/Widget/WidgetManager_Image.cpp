// The widget types that show a picture: how each is made, and its own properties.
#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Nodes/ProgressTimer.h"
#include "GameLib/Game/Widget/Nodes/AnimationWidget.h"
#include "GameLib/Game/Widget/Nodes/MaskSprite.h"
#include "GameLib/Game/Widget/Nodes/ProgressBarWidget.h"
#include "GameLib/Game/Widget/Nodes/Scale9SpriteEx.h"
#include "GameLib/Game/Widget/WidgetManager.h"
#include "GameLib/Game/Widget/WidgetProperty.h"

using namespace engine;

namespace {

using Value = const std::string&;

void showFrame(Sprite& sprite, Value name) {
    SpriteFrame* const frame = WidgetFun::getFrame(name);
    if (VERIFY(frame, name)) sprite.setFrame(frame);
}

void setWrap(Sprite& sprite, Value value) {
    Texture* const texture = sprite.texture();
    if (!texture || (value != "GL_REPEAT" && value != "GL_CLAMP_TO_EDGE")) return;
    texture->setFilter(TextureFilter::Linear);
    texture->setWrap(value == "GL_REPEAT" ? TextureWrap::Repeat : TextureWrap::ClampToEdge);
}

void setPixelWidth(Sprite& sprite, Value value) {
    if (auto* mask = castNode<MaskSprite>(&sprite)) mask->setPixWidth(utility::parseFloat(value));
}

template <ProgressTimer::Type Type>
void chooseType(ProgressTimer& timer, Value value) {
    if (utility::parseBool(value)) timer.setType(Type);
}

/// "list file:image file"
void addAtlas(AnimationWidget& /*animation*/, Value value) {
    const auto fields = utility::split(value, ":");
    if (VERIFY(fields.size() == 2, value)) AnimationWidget::addPlist(fields[0], fields[1]);
}

constexpr auto kImageProperties = std::to_array<Property<Sprite>>({
    {"FrameTexture", showFrame},
    {"ImagicTexture",
     [](Sprite& sprite, Value value) { WidgetFun::setTexture(&sprite, WidgetFun::paseTextureInfo(value)); }},
    {"Aple", setAlpha},
    {"Rect", through<&Sprite::setTextureRect>},
    {"ImagicSize",
     [](Sprite& sprite, Value value) { utility::setSpriteScaleBySize(&sprite, utility::parseSize(value)); }},
    {"FlipX", through<&Sprite::setFlippedX>},
    {"FlipY", through<&Sprite::setFlippedY>},
    {"UV", setWrap},
    {"OPacity", [](Sprite& sprite, Value value) { sprite.setOpacity(toOpacity(utility::parseFloat(value))); }},
    {"PixWidth", setPixelWidth},
    {"Color", through<&Sprite::setColor>},
});

constexpr auto kNineSliceProperties = std::to_array<Property<Scale9SpriteEx>>({
    {"ImagicTexture", through<&NineSlice::setImage>},
    {"PreferredSize", through<&NineSlice::setContentSize>},
    {"Aple", setAlpha},
    {"InsetsRect", through<&NineSlice::setCentreRect>},
    {"FlipX", through<&NineSlice::setFlippedX>},
    {"FlipY", through<&NineSlice::setFlippedY>},
});

constexpr auto kAnimationProperties = std::to_array<Property<AnimationWidget>>({
    {"Frame", through<&AnimationWidget::addFrame>},
    {"Time", through<&AnimationWidget::setIntervalTime>},
    {"Loop", through<&AnimationWidget::setLoop>},
    {"runFrames", [](AnimationWidget& animation, Value value) { animation.runFrames(value, 0); }},
    {"addPlist", addAtlas},
    {"DelayTime", through<&AnimationWidget::setDelayTime>},
});

constexpr auto kProgressBarProperties = std::to_array<Property<ProgressBarWidget>>({
    {"FontSize", through<&ProgressBarWidget::setFontSize>},
    {"Color", through<&ProgressBarWidget::setTextColor>},
});

constexpr auto kProgressTimerProperties = std::to_array<Property<ProgressTimer>>({
    {"Radial", chooseType<ProgressTimer::Type::Radial>},
    {"Bar", chooseType<ProgressTimer::Type::Bar>},
    {"Reverse", through<&ProgressTimer::setReversed>},
    {"ChangeRate", through<&ProgressTimer::setBarChangeRate>},
    {"Midpoint", through<&ProgressTimer::setMidpoint>},
    {"Percent", through<&ProgressTimer::setPercentage>},
});

constexpr auto kPanelProperties = std::to_array<Property<ColorLayer>>({
    {"Color", through<&ColorLayer::setColor>},
    {"Aple", setAlpha},
});

} // namespace

Node* WidgetManager::createWidgetImagic(const WidgetImagic& info) {
    return info.UsePixWidth ? MaskSprite::create(info.texture.file) : WidgetFun::createSprite(info.texture);
}

void WidgetManager::changeImagicProperty(Node* node, std::string_view key, const std::string& value) {
    applyProperty(kImageProperties, castNode<Sprite>(node), key, value);
}

Node* WidgetManager::createWidget9Sprite(const Widget9Sprite& info) {
    Scale9SpriteEx* const sprite = Scale9SpriteEx::create(info.BackTexture);
    if (!VERIFY(sprite)) return nullptr;
    sprite->setContentSize(info.Size);
    sprite->setCentreRect(info.InsetsRect);
    return sprite;
}

void WidgetManager::change9SpriteProperty(Node* node, std::string_view key, const std::string& value) {
    applyProperty(kNineSliceProperties, dynamic_cast<Scale9SpriteEx*>(node), key, value);
}

Node* WidgetManager::createWidgetAnimation(const WidgetAnimation& /*info*/) {
    return AnimationWidget::createAnimation();
}

void WidgetManager::changeAnimationProperty(Node* node, std::string_view key, const std::string& value) {
    applyProperty(kAnimationProperties, dynamic_cast<AnimationWidget*>(node), key, value);
}

Node* WidgetManager::createWidgetProgressBar(const WidgetProgressBar& info) {
    auto* const bar = make<ProgressBarWidget>(info.BackTexture, info.BarTexture);
    bar->setFontSize(static_cast<float>(info.FontSize));
    bar->setProgressWithData(0, 1);
    return bar;
}

void WidgetManager::changeProgressBarProperty(Node* node, std::string_view key, const std::string& value) {
    applyProperty(kProgressBarProperties, dynamic_cast<ProgressBarWidget*>(node), key, value);
}

Node* WidgetManager::createWidgetProgressTimer(const WidgetProgressTimer& info) {
    return ProgressTimer::create(WidgetFun::createSprite(info.Texture));
}

void WidgetManager::changeProgressTimerProperty(Node* node, std::string_view key, const std::string& value) {
    applyProperty(kProgressTimerProperties, dynamic_cast<ProgressTimer*>(node), key, value);
}

Node* WidgetManager::createWidgetPanle(const WidgetPanle& info) {
    return ColorLayer::create(withAlpha(info.Color, kOpaque), info.Size);
}

void WidgetManager::changePanleProperty(Node* node, std::string_view key, const std::string& value) {
    applyProperty(kPanelProperties, dynamic_cast<ColorLayer*>(node), key, value);
}
