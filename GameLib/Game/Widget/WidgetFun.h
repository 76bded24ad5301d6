// Finds widgets by name and reads or changes them, so that a screen keeps nothing but the root of its scene.
#pragma once

#include "Engine/Base/Check.h"
#include "Engine/Scene/Node.h"
#include "GameLib/Game/Widget/WidgetInfo.h"

#include <concepts>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class MenuItem;
class Sprite;
class SpriteFrame;
} // namespace engine

class ListViewEx;

/// The node, or a handler's sender, as a T. Null, after a failed check, when it is null or something else.
template <class T>
T* castNode(engine::RefCounted* node) {
    T* const cast = dynamic_cast<T*>(node);
    VERIFY(cast, "castNode");
    return cast;
}

template <class T>
const T* castWidget(const WidgetInfo* info) {
    const T* const cast = dynamic_cast<const T*>(info);
    VERIFY(cast, "castWidget");
    return cast;
}

/// What a widget can be given to show: a text, or a whole number in decimal.
struct ShownText {
    ShownText(const char* value) : text(value ? value : "") {}
    ShownText(std::string_view value) : text(value) {}
    ShownText(std::string value) : text(std::move(value)) {}
    template <std::integral T>
    ShownText(T value) : text(std::to_string(value)) {}

    std::string text;
};

/// Most operations take either the widget or a root and the widget's name. When the widget is missing or of the wrong
/// kind they report a failed check and do nothing, or answer with the empty value.
class WidgetFun {
public:
    using Node = engine::Node;
    using Name = std::string_view;

    /// The value of a user-info key that is not there.
    static constexpr std::string_view kNotFound = "Not Find";

    /// What darkens an image that stands in for a pressed look.
    static constexpr engine::Rgb kPressedTint{150, 150, 150};

    WidgetFun() = delete;

    // Lookup. It allocates nothing, and finding nothing is no error.

    /// As getChildWidgetByName(), but "A:B" means B inside the first A.
    static Node* getChildWidget(Node* root, Name name);
    /// The root itself, else one of its children, else the first match in the children's subtrees.
    static Node* getChildWidgetByName(Node* root, Name name);
    static Node* getChildWidgetSkin(Node* root, Name outer, Name inner);

    // Records

    static WidgetUserInfo* getUserInfo(const Node* node);
    static void setWidgetUserInfo(Node* node, std::string_view key, ShownText value);
    static void setWidgetUserInfo(Node* root, Name name, std::string_view key, ShownText value);
    static std::string getWidgetUserInfo(const Node* node, std::string_view key);
    static std::string getWidgetUserInfo(Node* root, Name name, std::string_view key);
    /// Both take a null record, which has no keys.
    static std::string getUserInfoValue(const WidgetUserInfo* record, std::string_view key);
    static int getUserInfoInt(const WidgetUserInfo* record, std::string_view key);
    static void setName(Node* node, Name newName);
    static void setName(Node* root, Name name, Name newName);
    static void setWidgetProperty(Node* node, std::string_view key, const std::string& value);
    static void setWidgetProperty(Node* root, Name name, std::string_view key, const std::string& value);
    static ListViewEx* getListViewWidget(Node* root, Name name);

    // Place, size and visibility

    static void setPos(Node* node, engine::Point position);
    static void setPos(Node* root, Name name, engine::Point position);
    static engine::Point getPos(Node* root, Name plainName);
    static engine::Point getWidgetPoint(const Node* node);
    static engine::Point getWidgetPoint(Node* root, Name name);
    static float getWidgetScale(Node* root, Name name);
    static void setWidgetScale(Node* root, Name name, float scale);
    static engine::Size getWidgetSize(Node* root, Name name);
    static void set9Size(Node* node, engine::Size size);
    static void set9Size(Node* root, Name name, engine::Size size);
    static void setVisible(Node* node, bool visible);
    static void setVisible(Node* root, Name name, bool visible);
    static bool isWidgetVisble(Node* root, Name name);
    /// A later call replaces one that is still waiting.
    static void setVisibleByTime(Node* node, float delay, bool visible);
    static void setVisibleByTime(Node* root, Name name, float delay, bool visible);
    /// Moves a label right by half its width.
    static void setLabelKeepLeft(Node* root, Name name);
    /// Places the widget one width of `leftNode` to the right of it.
    static void setNodeKeepAfter(Node* root, const Node* leftNode, Name name);

    // Texts

    static void setTextStr(Node* node, const std::string& text);
    static void setTextStr(Node* root, Name name, const std::string& text);
    static void setText(Node* node, const ShownText& value);
    static void setText(Node* root, Name name, const ShownText& value);
    static std::string getText(Node* root, Name plainName);
    /// The colour is written "red green blue".
    static void setTextColor(Node* node, const std::string& colour);
    static void setTextColor(Node* root, Name name, const std::string& colour);
    static void setTextColor(Node* root, Name name, engine::Rgb colour);
    static void setColorText(Node* node, const std::string& markup);
    static void setColorText(Node* root, Name name, const std::string& markup);
    static void setAtlasTxt(Node* node, const ShownText& value);
    static void setAtlasTxt(Node* root, Name name, const ShownText& value);
    /// Rolls an animated atlas number to the value.
    static void setAtlasActionTxt(Node* node, int value);
    static void setAtlasActionTxt(Node* root, Name name, int value);
    static int getAtlasActionTxt(Node* node);
    static int getAtlasActionTxt(Node* root, Name name);
    static void setEditeText(Node* node, const std::string& text);
    static void setEditeText(Node* root, Name name, const std::string& text);
    static std::string getEditeText(Node* root, Name name);
    static void SetEditReturnAction(Node* node, std::function<void()> action);
    static void SetEditReturnAction(Node* root, Name name, std::function<void()> action);

    /// Shows the wording that the widget keeps under the user-info key, with the value in place of its first "#".
    static void setPlaceTextKey(Node* node, std::string_view key, const ShownText& value);
    static void setPlaceTextKey(Node* root, Name name, std::string_view key, const ShownText& value);
    static void setPlaceTextKey2(Node* node, std::string_view key, const ShownText& first, const ShownText& second);
    static void setPlaceTextKey2(Node* root, Name name, std::string_view key, const ShownText& first,
                                 const ShownText& second);
    /// With the key "Txt".
    static void setPlaceText(Node* node, const ShownText& value);
    static void setPlaceText(Node* root, Name name, const ShownText& value);

    // Images

    /// With `keepSize` the sprite is rescaled to stay as large as it was shown.
    static void setImagic(Node* node, const std::string& file, bool keepSize);
    static void setImagic(Node* root, Name name, const std::string& file, bool keepSize);
    static void setImagicAple(Node* node, float alpha);
    static void setImagicAple(Node* root, Name name, float alpha);
    /// Shows that fraction of the image, from its left edge.
    static void setImagicPercent(Node* node, float fraction);
    static void setImagicPercent(Node* root, Name name, float fraction);
    /// Shows the file that the widget keeps under the user-info key.
    static void setPlaceImagicKey(Node* node, std::string_view key);
    static void setPlaceImagicKey(Node* root, Name name, std::string_view key);
    static void useMaskSprite(Node* node, const std::string& maskFile);
    static void useMaskSprite(Node* root, Name name, const std::string& maskFile);
    /// Masks every mask sprite of the subtree.
    static void useMaskSpriteAll(Node* node, const std::string& maskFile);

    /// Shows the error picture for a file that does not load. Null for the empty name.
    static engine::Sprite* createSprite(const std::string& file);
    static engine::Sprite* createSprite(const WidgeTextureInfo& texture);
    static void setTexture(engine::Sprite* sprite, const WidgeTextureInfo& texture);
    /// Reads "file" or "file:x y width height".
    static WidgeTextureInfo paseTextureInfo(const std::string& text);
    static engine::SpriteFrame* getFrame(const std::string& name);
    static engine::MenuItem* createMenu(const std::string& normal, const std::string& selected,
                                        const std::string& disabled);
    static bool isSpriteTouched(const Node* sprite, engine::Point worldPoint);

    // Buttons, boxes and sliders

    /// Switches a button's look as well as its response.
    static void setEnable(Node* node, bool enabled);
    static void setEnable(Node* root, Name name, bool enabled);
    /// Switches only its response.
    static void setButtonEnabled(Node* node, bool enabled);
    static void setButtonEnabled(Node* root, Name name, bool enabled);
    /// The button stays as large as it was shown. `withPressed` makes the darkened image its pressed look.
    static void setButtonImagic(Node* node, const std::string& file, bool withPressed);
    static void setButtonImagic(Node* root, Name name, const std::string& file, bool withPressed);
    static void setButtonTxt(Node* node, const std::string& text);
    static void setButtonTxt(Node* root, Name name, const std::string& text);
    static std::string getButtonTxt(Node* node);
    static std::string getButtonTxt(Node* root, Name name);
    static void setChecked(Node* node, bool on);
    static void setChecked(Node* root, Name name, bool on);
    static bool isChecked(Node* node);
    static bool isChecked(Node* root, Name name);

    using SelectBoxCallback = std::function<void(Node* box, bool selected)>;
    static void setSelectBoxTag(Node* root, Name name, int tag);
    static void addSelectBoxCB(Node* root, Name plainName, SelectBoxCallback callback);
    static void addSelectBoxCB(Node* root, Name plainName, SelectBoxCallback callback, int tag);
    static void setSelectStatus(Node* root, Name plainName, bool selected);
    static void setSliderMenuActValue(Node* root, Name name, float value);

    // Progress and frame animation

    static void setProgress(Node* root, Name name, float current, float maximum);
    /// The frames are written "prefix:first:last:suffix"; anything else is one image file.
    static void setFace(Node* node, const std::string& frames);
    static void setFace(Node* root, Name name, const std::string& frames);
    static void runAnim(Node* node, const std::string& frames);
    static void runAnim(Node* root, Name name, const std::string& frames);

    // Actions

    /// Stops whatever runs on the widget and starts its scripted action of that name.
    static void runWidgetAction(Node* node, std::string_view action);
    static void runWidgetAction(Node* root, Name name, std::string_view action);
    /// Starts the scripted action beside those that run.
    static void CallAction(Node* node, std::string_view action);
    static void CallAction(Node* root, Name name, std::string_view action);
    static void ActionStart(Node* node);
    static void ActionStart(Node* root, Name name);
    static void ActionEnd(Node* node);
    static void ActionEnd(Node* root, Name name);

    static void FadeIn(Node* node, float delay, float duration);
    static void ScaleTo(Node* node, float delay, float duration, float from, float to);
    static void WaiteCall(Node* node, float delay, engine::Action* action);
    static void CallFuncN(Node* node, float delay, std::function<void(Node*)> function, int tag);
    template <class T, class Method>
    static void CallFuncN(Node* node, float delay, T* target, Method method, int tag) {
        CallFuncN(node, delay, std::bind_front(method, target), tag);
    }

private:
    /// getChildWidget() for a widget that ought to exist: the log gets the name of one that does not.
    static Node* named(Node* root, Name name);

    static engine::Size shownSize(const Node& node);

    /// castNode(), but a null node is reported in the name of the operation that was given it.
    template <class T>
    static T* checked(Node* node, const char* operation) {
        if (node) return castNode<T>(node);
        engine::reportFailedCheck(__FILE__, operation, __LINE__);
        return nullptr;
    }
};
