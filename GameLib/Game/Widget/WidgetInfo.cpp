/*
 * Makes deep copies of widget templates and fills their fields from the attributes of a skin
 * element. Each read handles the fields that its own class adds, while the name, type, children
 * and other common members have to be set elsewhere. The quoted keys are the contract with the
 * skin files, odd spellings included, so a key changed here must be changed there as well. Classes
 * that add no fields keep the empty read of the base.
 */
#include "GameLib/Game/Widget/WidgetInfo.h"

#include "GameLib/Game/Widget/SkinAttributes.h"

// Recurses until it reaches templates without children. For a template with two childless children
// it makes three new objects. No child pointer may be null, since each is called through.
std::shared_ptr<WidgetInfo> WidgetInfo::copyAll() const {
    std::shared_ptr<WidgetInfo> copy = copyNode();
    // copyNode has copied the pointers, so at first both vectors hold the same children. The loop
    // variable is a reference: assigning to it replaces the entry in the copy and leaves the
    // original's vector alone.
    for (std::shared_ptr<WidgetInfo>& child : copy->children)
        child = child->copyAll();
    return copy;
}

// "TextureInfo" fills the whole structure in one call, and it is the one key here that differs
// from its field's name.
void WidgetImagic::read(const SkinAttributes& attributes) {
    attributes.read("TextureInfo", texture);
    attributes.read("UsePixWidth", UsePixWidth);
}

void WidgetTxt::read(const SkinAttributes& attributes) {
    attributes.read("ShowTxt", ShowTxt);
    attributes.read("FontName", FontName);
    attributes.read("FontSize", FontSize);
}

// No text is read for this type; WidgetFun::setColorText can supply the markup once the node
// exists.
void WidgetColorTxt::read(const SkinAttributes& attributes) {
    attributes.read("FontName", FontName);
    attributes.read("FontSize", FontSize);
    attributes.read("Dimensions", Dimensions);
}

void WidgetTxtAtlas::read(const SkinAttributes& attributes) {
    attributes.read("ShowTxt", ShowTxt);
    attributes.read("Texture", Texture);
    attributes.read("Width", Width);
    attributes.read("Height", Height);
    attributes.read("StartChar", StartChar);
    attributes.read("ActionNum", ActionNum);
}

void WidgetEdit::read(const SkinAttributes& attributes) {
    attributes.read("BackTexture", BackTexture);
    attributes.read("ShowTxt", ShowTxt);
    attributes.read("FontName", FontName);
    attributes.read("FontSize", FontSize);
    attributes.read("Size", Size);
}

void WidgetButton::read(const SkinAttributes& attributes) {
    attributes.read("NomalTexture", NomalTexture);
    attributes.read("PressTexture", PressTexture);
    attributes.read("DisableTexture", DisableTexture);
    attributes.read("UseViewMenu", UseViewMenu);
    attributes.read("ShowTxt", ShowTxt);
    attributes.read("FontName", FontName);
    attributes.read("FontSize", FontSize);
}

void WidgetCheckBox::read(const SkinAttributes& attributes) {
    attributes.read("UnSelectTexture", UnSelectTexture);
    attributes.read("SelectTexture", SelectTexture);
}

// Uses the same keys as the check box, but the type stays separate because it has its own builder
// and property handler.
void WidgetSelectBox::read(const SkinAttributes& attributes) {
    attributes.read("UnSelectTexture", UnSelectTexture);
    attributes.read("SelectTexture", SelectTexture);
}

void WidgetSider::read(const SkinAttributes& attributes) {
    attributes.read("NomalTexture", NomalTexture);
    attributes.read("PressTexture", PressTexture);
    attributes.read("DisableTexture", DisableTexture);
    attributes.read("MaxValue", MaxValue);
    attributes.read("MaxPosY", MaxPosY);
    attributes.read("MoveByX", MoveByX);
}

void WidgetProgressBar::read(const SkinAttributes& attributes) {
    attributes.read("BackTexture", BackTexture);
    attributes.read("BarTexture", BarTexture);
    attributes.read("ShowTxt", ShowTxt);
    attributes.read("FontName", FontName);
    attributes.read("FontSize", FontSize);
}

void WidgetProgressTimer::read(const SkinAttributes& attributes) {
    attributes.read("Texture", Texture);
}

void Widget9Sprite::read(const SkinAttributes& attributes) {
    attributes.read("BackTexture", BackTexture);
    attributes.read("Size", Size);
    attributes.read("InsetsRect", InsetsRect);
}

void WidgetAnimation::read(const SkinAttributes& attributes) {
    attributes.read("PlistFile", PlistFile);
    attributes.read("ImgFile", ImgFile);
}

// The colour is an Rgb, so it carries no alpha.
void WidgetPanle::read(const SkinAttributes& attributes) {
    attributes.read("Size", Size);
    attributes.read("Color", Color);
}

void WidgetClipper::read(const SkinAttributes& attributes) {
    attributes.read("Size", Size);
}
