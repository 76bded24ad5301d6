// Sprites, nine-slice pictures and frame animations.
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Ui/Menu.h"
#include "GameLib/Game/Widget/Nodes/AnimationWidget.h"
#include "GameLib/Game/Widget/Nodes/MaskSprite.h"
#include "GameLib/Game/Widget/Nodes/Scale9SpriteEx.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "GameLib/Game/Widget/WidgetValue.h"

#include <algorithm>

using namespace engine;

namespace {

// Stands in for a picture that can't be loaded, so that the gap is visible on screen.
constexpr const char* kErrorImage = "public/Error.png";

} // namespace

// Multiplies each axis by the node's own scale: 100 by 40 at scales 0.5 and 2 gives 50 by 80. The
// scales of its parents are not counted.
Size WidgetFun::shownSize(const Node& node) {
    return {node.contentSize().width * node.scaleX(), node.contentSize().height * node.scaleY()};
}

void WidgetFun::setImagic(Node* node, const std::string& file, bool keepSize) {
    auto* const sprite = checked<Sprite>(node, __func__);
    if (!sprite) return;
    // A file that does not load leaves the old picture, and with it the size that a later call has to keep.
    Texture* const texture = TextureCache::instance().load(file);
    if (!VERIFY(texture, file)) return;

    // A sprite without a texture has no shown size worth keeping, so its first picture leaves the
    // scale alone even with keepSize. Both this and the size have to be read before the texture is
    // replaced.
    const bool hadPicture = sprite->texture() != nullptr;
    const Size size = shownSize(*sprite);
    sprite->setTexture(texture);
    if (keepSize && hadPicture) utility::setSpriteScaleBySize(sprite, size);
}

void WidgetFun::setImagic(Node* root, Name name, const std::string& file, bool keepSize) {
    setImagic(named(root, name), file, keepSize);
}

void WidgetFun::setImagicAple(Node* node, float alpha) {
    // Values outside the range are limited before the conversion, so 1.5 counts as 1 and -0.2 as
    // 0.
    if (auto* sprite = checked<Sprite>(node, __func__))
        sprite->setOpacity(alphaToOpacity(std::clamp(alpha, 0.0F, 1.0F)));
}

void WidgetFun::setImagicAple(Node* root, Name name, float alpha) {
    setImagicAple(named(root, name), alpha);
}

void WidgetFun::setImagicPercent(Node* node, float fraction) {
    auto* const sprite = checked<Sprite>(node, __func__);
    if (!sprite || !VERIFY(sprite->texture())) return;
    // The width is taken from the whole texture, not from the part now shown, so calls don't build
    // on each other: 0.5 given twice still shows half. For a texture 200 wide, 0.25 shows the left
    // 50. The fraction itself is not limited.
    const Size whole = sprite->texture()->size();
    sprite->setTextureRect({{}, {whole.width * fraction, whole.height}});
}

void WidgetFun::setImagicPercent(Node* root, Name name, float fraction) {
    setImagicPercent(named(root, name), fraction);
}

void WidgetFun::setPlaceImagicKey(Node* node, std::string_view key) {
    // An absent key yields the kNotFound text, which setImagic() then tries as a file name; if
    // that fails to load, the old picture stays. The new picture is shown without rescaling.
    if (VERIFY(node)) setImagic(node, getWidgetUserInfo(node, key), false);
}

void WidgetFun::setPlaceImagicKey(Node* root, Name name, std::string_view key) {
    setPlaceImagicKey(named(root, name), key);
}

void WidgetFun::useMaskSprite(Node* node, const std::string& maskFile) {
    if (auto* sprite = checked<MaskSprite>(node, __func__)) sprite->useMaskTexture(maskFile);
}

void WidgetFun::useMaskSprite(Node* root, Name name, const std::string& maskFile) {
    useMaskSprite(named(root, name), maskFile);
}

void WidgetFun::useMaskSpriteAll(Node* node, const std::string& maskFile) {
    if (!VERIFY(node)) return;
    // A plain cast is used because other kinds of node are expected in the subtree and should not
    // be reported. The starting node is masked too, if it is a mask sprite.
    if (auto* sprite = dynamic_cast<MaskSprite*>(node)) sprite->useMaskTexture(maskFile);
    for (Node* child : node->children())
        useMaskSpriteAll(child, maskFile);
}

Sprite* WidgetFun::createSprite(const std::string& file) {
    // An empty name means that no picture is wanted, so it is not reported.
    if (file.empty()) return nullptr;
    Sprite* sprite = Sprite::create(file);
    if (!sprite) sprite = Sprite::create(kErrorImage);
    // This fails only when the error picture can't be created either, and it names the file that
    // was asked for.
    VERIFY(sprite, file);
    return sprite;
}

Sprite* WidgetFun::createSprite(const WidgeTextureInfo& texture) {
    Sprite* const sprite = createSprite(texture.file);
    // If the file doesn't load, the sprite already shows the error picture. setTexture() then
    // returns early, so that picture is not cut to the rectangle. An empty file name gives no
    // sprite and does fail the check here.
    if (VERIFY(sprite)) setTexture(sprite, texture);
    return sprite;
}

void WidgetFun::setTexture(Sprite* sprite, const WidgeTextureInfo& texture) {
    if (!VERIFY(sprite)) return;
    Texture* const loaded = TextureCache::instance().load(texture.file);
    // A failed load is not reported here, and the sprite keeps both its picture and its rectangle.
    if (!loaded) return;
    sprite->setTexture(loaded);
    if (texture.useRect) sprite->setTextureRect(texture.rect);
}

WidgeTextureInfo WidgetFun::paseTextureInfo(const std::string& text) {
    // "a.png:0 0 32 16" gives the file "a.png" and a rectangle at the origin, 32 wide and 16 high.
    // A text without a colon is a file shown whole. A second colon makes three fields, which
    // raises the assertion and returns an empty description.
    const auto fields = utility::split(text, ":");
    if (fields.size() == 1) return {text, {}, false};
    if (fields.size() == 2) return {fields[0], utility::parseRect(fields[1]), true};
    utility::AssertWithDes(false, text, " paseTextureInfo Error");
    return {};
}

SpriteFrame* WidgetFun::getFrame(const std::string& name) {
    return SpriteFrameCache::instance().find(name);
}

MenuItem* WidgetFun::createMenu(const std::string& normal, const std::string& selected, const std::string& disabled) {
    return MenuItem::create(normal, selected, disabled);
}

bool WidgetFun::isSpriteTouched(const Node* sprite, Point worldPoint) {
    // A null sprite counts as not touched and is not reported.
    return sprite && sprite->containsWorldPoint(worldPoint);
}

void WidgetFun::set9Size(Node* node, Size size) {
    // The scale is left as it is, so a scaled sprite is shown at this size times its scale.
    if (auto* sprite = checked<Scale9SpriteEx>(node, __func__)) sprite->setContentSize(size);
}

void WidgetFun::set9Size(Node* root, Name name, Size size) {
    set9Size(named(root, name), size);
}

void WidgetFun::setFace(Node* node, const std::string& frames) {
    // A face is played like any other animation, so both names accept the same texts and need an
    // AnimationWidget.
    runAnim(node, frames);
}

void WidgetFun::setFace(Node* root, Name name, const std::string& frames) {
    setFace(named(root, name), frames);
}

void WidgetFun::runAnim(Node* node, const std::string& frames) {
    if (auto* animation = checked<AnimationWidget>(node, __func__)) animation->runFrames(frames, 0);
}

void WidgetFun::runAnim(Node* root, Name name, const std::string& frames) {
    runAnim(named(root, name), frames);
}
