/*
 * Keeps a layer of texture copies under the sprite and imitates blur by fading that layer. Setting
 * a texture builds a fresh layer, fills it with randomly shifted copies and finishes with one
 * unshifted copy. The radius has no field of its own: it is the layer's opacity, written and read
 * back as a fraction of full opacity. Until a texture has been set there is no layer, so the
 * radius reads as 0 and the other calls do nothing.
 */
#include "GameLib/Game/Widget/Nodes/SpriteBlur.h"

#include "Engine/Base/Numeric.h"
#include "GameLib/Game/Script/ScriptData.h"

#include <algorithm>
#include <cstdlib>

using engine::Node;

namespace {

constexpr int kMaxCopyCount = 1000;
constexpr int kInvisibleOpacity = 2;
/// The shift, in pixels, at which a copy has lost all of its extra opacity.
constexpr float kFalloffDistance = 100;

struct Tuning {
    float baseOpacity = static_cast<float>(ScriptData<int>("SpriteOpacity").Value());
    int copyCount = std::min(ScriptData<int>("SpriteCout").Value(), kMaxCopyCount);
    float largestShift = static_cast<float>(ScriptData<int>("SpriteWidth1").Value());
    float centreOpacity = static_cast<float>(ScriptData<int>("SpriteWidth2").Value());
};

// The script values are read once, on first use, and shared by all instances. Later script changes
// have no effect.
const Tuning& tuning() {
    static const Tuning values;
    return values;
}

// The remainder runs from 0 to 99, so the factor runs from -1 to 0.98 in steps of 0.02.
float randomShift() {
    constexpr long kStepsEachWay = 50;
    return static_cast<float>(lrand48() % (2 * kStepsEachWay) - kStepsEachWay) / kStepsEachWay * tuning().largestShift;
}

// A shift of 50 pixels adds half of centreOpacity to the base and no shift adds all of it; beyond
// 100 pixels the term turns negative.
void place(Node* copy, engine::Point shift) {
    const float opacity = tuning().baseOpacity + (1 - shift.length() / kFalloffDistance) * tuning().centreOpacity;
    copy->setPosition(copy->contentSize().centre() + shift);
    copy->setOpacity(static_cast<std::uint8_t>(engine::truncateTo<std::uint32_t>(opacity)));
}

void scatter(Node* copy) {
    place(copy, {randomShift(), randomShift()});
}

} // namespace

SpriteBlur* SpriteBlur::create() {
    return engine::make<SpriteBlur>();
}

void SpriteBlur::setTexture(engine::Texture* texture) {
    // The base class must take the texture first, because addCopy() reads it back through
    // texture().
    Sprite::setTexture(texture);
    if (!texture) return;

    m_blurLayer = Node::create();
    m_blurLayer->setCascadesOpacity(true);
    addChild(m_blurLayer);
    for (int i = 0; i < tuning().copyCount; ++i)
        scatter(addCopy());
    place(addCopy(), {});
}

Node* SpriteBlur::addCopy() {
    auto* copy = Sprite::createWithTexture(texture());
    copy->setFlippedY(true);
    m_blurLayer->addChild(copy);
    return copy;
}

float SpriteBlur::getBlurRadius() const {
    return m_blurLayer ? static_cast<float>(m_blurLayer->opacity()) / engine::kOpaque : 0;
}

void SpriteBlur::setBlurRadius(float radius) {
    if (!m_blurLayer) return;
    const int opacity = engine::truncateTo(radius * engine::kOpaque);
    m_blurLayer->setOpacity(static_cast<std::uint8_t>(opacity));
    // A nearly transparent layer is hidden but keeps its opacity, so getBlurRadius() still returns
    // the small value.
    m_blurLayer->setVisible(opacity > kInvisibleOpacity);
}

void SpriteBlur::SortPos() {
    if (!m_blurLayer) return;
    for (Node* copy : m_blurLayer->children())
        scatter(copy);
}
