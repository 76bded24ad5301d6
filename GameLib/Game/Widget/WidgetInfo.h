// Widget templates as the skin files describe them: one class for each element, with a field for each attribute.
#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"
#include "GameLib/Game/Widget/WidgetUserInfo.h"

#include <string_view>

class SkinAttributes;
// A declaration is enough here: shared pointers to an incomplete type can be held, copied and
// destroyed.
struct FerxActionInfo;

/// An image file, or a part of one.
struct WidgeTextureInfo {
    std::string file;
    engine::Rect rect;
    bool useRect = false;
};

/// Always held by shared pointers: the registry's or its parent's, and those of the widgets built from it.
struct WidgetInfo : std::enable_shared_from_this<WidgetInfo> {
    virtual ~WidgetInfo() = default;

    /// A copy that shares this template's children.
    virtual std::shared_ptr<WidgetInfo> copyNode() const = 0;
    /// A copy with children of its own. The scripted actions are shared by both kinds of copy.
    std::shared_ptr<WidgetInfo> copyAll() const;

    /// Fills the fields that the subclass adds.
    virtual void read(const SkinAttributes& /*attributes*/) {}

    // The key in the manager's registry. A template with an empty name is not registered, but it
    // can still be built as a child of another. Widgets built from the template take the name
    // over.
    std::string name;
    // Must stay the getType() text of the object's own class. WidgetManager::createWidget picks
    // the builder by this text, and the builder then casts the template to its class; a mismatch
    // ends with no widget. createWidgetInfo sets it.
    std::string type;
    // The z-order with which the node is added to its parent. An "Oder" property is applied later
    // and so replaces it.
    int oder = 0;
    // Copied into the record of each widget built, so a change to one widget's record does not
    // reach the template or its other widgets.
    UserInfoMap userInfo;
    // Key and value pairs, copied into the widget's record like the user info. The scripted steps
    // are kept apart, in actionRoots.
    std::vector<stringKeyValue> actions;
    // A vector rather than a map, because the pairs are applied in this order and a key may occur
    // twice: of two "Pos" entries, the second decides where the widget ends up.
    std::vector<stringKeyValue> properties;
    // Built in this order, before the template's own properties are applied.
    std::vector<std::shared_ptr<WidgetInfo>> children;
    // The steps are const because several templates may hold the same ones.
    std::vector<std::shared_ptr<const FerxActionInfo>> actionRoots;
};

// Gives each template class its copyNode. Derived must be the very class that inherits from this,
// as the static_cast is not checked at run time. The classes are final, so a copy cannot lose the
// fields of a further subclass.
template <class Derived>
struct CopyableWidgetInfo : WidgetInfo {
    // Uses the copy constructor, which copies the child pointers but not the children. The hidden
    // weak pointer of enable_shared_from_this is not copied, so shared_from_this on the copy gives
    // the copy and not its source.
    std::shared_ptr<WidgetInfo> copyNode() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

struct WidgetImagic final : CopyableWidgetInfo<WidgetImagic> {
    // The one place where the type's name is written in code; the manager's table takes it from
    // here. Being constexpr, it can be used while that table is built at compile time. A new type
    // needs such a name, a builder, a property handler and a row in the table.
    static constexpr std::string_view getType() { return "WidgetImagic"; }
    void read(const SkinAttributes& attributes) override;

    WidgeTextureInfo texture;
    bool UsePixWidth = false;
};

// Adds no fields, but needs a class of its own because the type table ties a builder and a handler
// to each class.
struct WidgetNode final : CopyableWidgetInfo<WidgetNode> {
    static constexpr std::string_view getType() { return "WidgetNode"; }
};

struct WidgetNodeUI final : CopyableWidgetInfo<WidgetNodeUI> {
    static constexpr std::string_view getType() { return "WidgetNodeUI"; }
};

struct WidgetTxt final : CopyableWidgetInfo<WidgetTxt> {
    static constexpr std::string_view getType() { return "WidgetTxt"; }
    void read(const SkinAttributes& attributes) override;

    std::string ShowTxt;
    std::string FontName;
    int FontSize = 0;
};

// Has no ShowTxt, unlike the plain text and the atlas text.
struct WidgetColorTxt final : CopyableWidgetInfo<WidgetColorTxt> {
    static constexpr std::string_view getType() { return "WidgetColorTxt"; }
    void read(const SkinAttributes& attributes) override;

    std::string FontName;
    int FontSize = 0;
    engine::Size Dimensions;
};

struct WidgetTxtAtlas final : CopyableWidgetInfo<WidgetTxtAtlas> {
    static constexpr std::string_view getType() { return "WidgetTxtAtlas"; }
    void read(const SkinAttributes& attributes) override;

    std::string ShowTxt;
    std::string Texture;
    int Width = 0;
    int Height = 0;
    int StartChar = 0;
    bool ActionNum = false;
};

struct WidgetEdit final : CopyableWidgetInfo<WidgetEdit> {
    static constexpr std::string_view getType() { return "WidgetEdit"; }
    void read(const SkinAttributes& attributes) override;

    std::string BackTexture;
    std::string ShowTxt;
    std::string FontName;
    int FontSize = 0;
    // The type is written with its namespace because the field has the same name and hides it
    // inside the class.
    engine::Size Size;
};

struct WidgetButton final : CopyableWidgetInfo<WidgetButton> {
    static constexpr std::string_view getType() { return "WidgetButton"; }
    void read(const SkinAttributes& attributes) override;

    std::string NomalTexture;
    std::string PressTexture;
    std::string DisableTexture;
    bool UseViewMenu = false;
    std::string ShowTxt;
    std::string FontName;
    int FontSize = 0;
};

struct WidgetCheckBox final : CopyableWidgetInfo<WidgetCheckBox> {
    static constexpr std::string_view getType() { return "WidgetCheckBox"; }
    void read(const SkinAttributes& attributes) override;

    std::string UnSelectTexture;
    std::string SelectTexture;
};

// Has the same fields as the check box but no common base with it, so a cast from one to the other
// fails.
struct WidgetSelectBox final : CopyableWidgetInfo<WidgetSelectBox> {
    static constexpr std::string_view getType() { return "WidgetSelectBox"; }
    void read(const SkinAttributes& attributes) override;

    std::string UnSelectTexture;
    std::string SelectTexture;
};

struct WidgetSider final : CopyableWidgetInfo<WidgetSider> {
    static constexpr std::string_view getType() { return "WidgetSider"; }
    void read(const SkinAttributes& attributes) override;

    std::string NomalTexture;
    std::string PressTexture;
    std::string DisableTexture;
    float MaxValue = 0;
    float MaxPosY = 0;
    bool MoveByX = false;
};

struct WidgetProgressBar final : CopyableWidgetInfo<WidgetProgressBar> {
    static constexpr std::string_view getType() { return "WidgetProgressBar"; }
    void read(const SkinAttributes& attributes) override;

    std::string BackTexture;
    std::string BarTexture;
    std::string ShowTxt;
    std::string FontName;
    int FontSize = 0;
};

struct WidgetProgressTimer final : CopyableWidgetInfo<WidgetProgressTimer> {
    static constexpr std::string_view getType() { return "WidgetProgressTimer"; }
    void read(const SkinAttributes& attributes) override;

    std::string Texture;
};

struct Widget9Sprite final : CopyableWidgetInfo<Widget9Sprite> {
    static constexpr std::string_view getType() { return "Widget9Sprite"; }
    void read(const SkinAttributes& attributes) override;

    std::string BackTexture;
    engine::Size Size;
    engine::Rect InsetsRect;
};

// Inherits the empty read, so attributes of its own would need both fields and an override here.
struct WidgetList final : CopyableWidgetInfo<WidgetList> {
    static constexpr std::string_view getType() { return "WidgetList"; }
};

struct WidgetRichText final : CopyableWidgetInfo<WidgetRichText> {
    static constexpr std::string_view getType() { return "WidgetRichText"; }
};

struct WidgetAnimation final : CopyableWidgetInfo<WidgetAnimation> {
    static constexpr std::string_view getType() { return "WidgetAnimation"; }
    void read(const SkinAttributes& attributes) override;

    std::string PlistFile;
    std::string ImgFile;
};

struct WidgetPanle final : CopyableWidgetInfo<WidgetPanle> {
    static constexpr std::string_view getType() { return "WidgetPanle"; }
    void read(const SkinAttributes& attributes) override;

    engine::Size Size;
    engine::Rgb Color;
};

struct WidgetSwitch_Button final : CopyableWidgetInfo<WidgetSwitch_Button> {
    static constexpr std::string_view getType() { return "WidgetSwitch_Button"; }
};

struct WidgetLayout final : CopyableWidgetInfo<WidgetLayout> {
    static constexpr std::string_view getType() { return "WidgetLayout"; }
};

struct WidgetClipper final : CopyableWidgetInfo<WidgetClipper> {
    static constexpr std::string_view getType() { return "WidgetClipper"; }
    void read(const SkinAttributes& attributes) override;

    engine::Size Size;
};
