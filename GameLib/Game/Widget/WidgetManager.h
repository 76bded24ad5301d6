// Keeps the widget templates, builds nodes from them, and runs their button handlers and scripted actions.
#pragma once

#include "Engine/Scene/Node.h"
#include "GameLib/Game/Widget/ButtonHandler.h"
#include "GameLib/Game/Widget/WidgetInfo.h"
#include "GameLib/Game/Yub/YubSingleton.h"

#include <deque>
#include <set>

namespace engine {
enum class TouchEvent;
}

struct Button_CBInfo {
    std::string name;
    ButtonHandler handler;
};

/// A step of a scripted action. It keeps the whole tree that the step belongs to alive.
using FerxActionPtr = std::shared_ptr<const FerxActionInfo>;

class WidgetManager final : public engine::RefCounted, public YubSingleton<WidgetManager> {
public:
    void Init() {}

    // Templates

    /// An empty template of the type; null for a text that is no type name.
    static std::shared_ptr<WidgetInfo> createWidgetInfo(std::string_view type);
    /// The first template of a name stays; a later one, or one without a name, is not kept.
    void addWidgetInfo(const std::shared_ptr<WidgetInfo>& info);
    /// Null, after a failed check, for an unknown name. The flag has no effect.
    const WidgetInfo* getWidgetInfo(std::string_view name, bool flag = true) const;
    /// The templates of the skin files read so far, by name.
    const auto& templates() const { return m_templates; }
    /// Forgets every template, or one with its children. Widgets that exist keep theirs.
    void clearWidgetSkin();
    void clearWidgetSkin(const WidgetInfo* info);

    // Widgets

    /// Builds the template with its children under the parent. Null, after a failed check, when it cannot.
    static engine::Node* createWidget(std::string_view name, engine::Node* parent);
    static engine::Node* createWidget(const WidgetInfo* info, engine::Node* parent);

    using PropertyHandler = void (*)(engine::Node* node, std::string_view key, const std::string& value);

    /// Applies one of the properties that every widget has.
    static void changeProperty(engine::Node* node, std::string_view key, const std::string& value);
    /// Offers each property to the handler and then to the common ones.
    static void changeProperty(engine::Node* node, std::span<const stringKeyValue> properties, PropertyHandler handler);
    static void changePropertyByType(engine::Node* node, std::string_view type, std::string_view key,
                                     const std::string& value);

    /// The nearest of the node and its ancestors that a scene file was read into.
    static engine::Node* getBaseNode(engine::Node* node);

    // Buttons. A handler runs for every widget of its name, on any screen, and stays bound for good.

    /// For the release of a button or touchable layout, the toggle of a check box and each move of a slider.
    static void addButtonCB(std::string_view name, ButtonHandler handler);
    template <class T>
    static void addButtonCB(std::string_view name, T* target, ButtonMethod<T> method) {
        addButtonCB(name, bindButtonHandler(target, method));
    }

    /// For the moment a button is pressed.
    static void addButtonCBBegin(std::string_view name, ButtonHandler handler);
    template <class T>
    static void addButtonCBBegin(std::string_view name, T* target, ButtonMethod<T> method) {
        addButtonCBBegin(name, bindButtonHandler(target, method));
    }

    /// Every name that a handler has been bound to, for a release or for a press.
    static std::set<std::string> boundButtonNames();

    /// Acts as if the widget had been tapped.
    static void ButtonRelease(engine::RefCounted* sender);

    /// Where the widgets report their events.
    static void ButtonReleaseEx(engine::RefCounted* sender, engine::TouchEvent event);
    static void CheckButtonReleaseEx(engine::RefCounted* sender, bool selected);
    static void SilderValue(engine::RefCounted* sender);

    /// Runs the handlers, then the button actions, then the click unless an action has chosen the sound.
    static void ButtonAction(engine::Node* node, WidgetUserInfo* record, bool playClick);
    /// Runs one button action; the widgets that it names are looked up below the base.
    static void ButtonAction(engine::Node* base, engine::Node* button, std::string_view key, const std::string& value);
    /// Slides the node to its user-info "OutPos" or "InPos".
    static void setBakListVisible(engine::Node* node, bool out);

    // Scripted actions

    /// Starts the actions of the node's template that are not saved for later.
    static void CreateAction(engine::Node* node);
    static void CreateAction(engine::Node* node, const FerxActionPtr& record);
    /// Starts the steps that follow the record.
    static void NextCreateAction(engine::Node* node, const FerxActionPtr& record);
    static void createActionByName(engine::Node* node, std::string_view name);
    /// The engine action of one step, with its random values drawn. Null for a step that does nothing.
    static engine::Action* OnCreateAction(engine::Node* node, const FerxActionPtr& record);

    /// The first step of that name, depth first; null when there is none.
    static FerxActionPtr getAction(engine::Node* node, std::string_view name);
    static FerxActionPtr getAction(const FerxActionPtr& record, std::string_view name);
    /// The nearest of the node and its ancestors that has the tag.
    static engine::Node* getNodeByTag(engine::Node* node, int tag);

private:
    struct WidgetType {
        std::string_view name;
        std::shared_ptr<WidgetInfo> (*createInfo)();
        engine::Node* (*create)(const WidgetInfo* info);
        PropertyHandler changeProperty;
    };
    template <class Info, engine::Node* (*Create)(const Info&)>
    static constexpr WidgetType describeType(PropertyHandler handler);
    static const WidgetType* findType(std::string_view name);

    static void callHandlers(const std::deque<Button_CBInfo>& bindings, const std::string& name, engine::Node* sender,
                             WidgetUserInfo* record);

    static engine::Node* createWidgetImagic(const WidgetImagic& info);
    static engine::Node* createWidgetNode(const WidgetNode& info);
    static engine::Node* createWidgetNodeUI(const WidgetNodeUI& info);
    static engine::Node* createWidgetTxt(const WidgetTxt& info);
    static engine::Node* createWidgetColorTxt(const WidgetColorTxt& info);
    static engine::Node* createWidgetTxtAtlas(const WidgetTxtAtlas& info);
    static engine::Node* createWidgetEdit(const WidgetEdit& info);
    static engine::Node* createWidgetButton(const WidgetButton& info);
    static engine::Node* createWidgetCheckBox(const WidgetCheckBox& info);
    static engine::Node* createWidgetSelectBox(const WidgetSelectBox& info);
    static engine::Node* createWidgetSider(const WidgetSider& info);
    static engine::Node* createWidgetProgressBar(const WidgetProgressBar& info);
    static engine::Node* createWidgetProgressTimer(const WidgetProgressTimer& info);
    static engine::Node* createWidget9Sprite(const Widget9Sprite& info);
    static engine::Node* createWidgetList(const WidgetList& info);
    static engine::Node* createWidgetRichText(const WidgetRichText& info);
    static engine::Node* createWidgetAnimation(const WidgetAnimation& info);
    static engine::Node* createWidgetPanle(const WidgetPanle& info);
    static engine::Node* createWidgetSwitch_Button(const WidgetSwitch_Button& info);
    static engine::Node* createWidgetLayout(const WidgetLayout& info);
    static engine::Node* createWidgetClipper(const WidgetClipper& info);

    static void changeImagicProperty(engine::Node* node, std::string_view key, const std::string& value);
    static void changeNodeProperty(engine::Node* node, std::string_view key, const std::string& value);
    static void changeNodeUIProperty(engine::Node* node, std::string_view key, const std::string& value);
    static void changeTxtProperty(engine::Node* node, std::string_view key, const std::string& value);
    static void changeColorTxtProperty(engine::Node* node, std::string_view key, const std::string& value);
    static void changeTxtAtlasProperty(engine::Node* node, std::string_view key, const std::string& value);
    static void changeEditProperty(engine::Node* node, std::string_view key, const std::string& value);
    static void changeButtonProperty(engine::Node* node, std::string_view key, const std::string& value);
    static void changeCheckBoxProperty(engine::Node* node, std::string_view key, const std::string& value);
    static void changeSelectBoxProperty(engine::Node* node, std::string_view key, const std::string& value);
    static void changeSiderProperty(engine::Node* node, std::string_view key, const std::string& value);
    static void changeProgressBarProperty(engine::Node* node, std::string_view key, const std::string& value);
    static void changeProgressTimerProperty(engine::Node* node, std::string_view key, const std::string& value);
    static void change9SpriteProperty(engine::Node* node, std::string_view key, const std::string& value);
    static void changeListProperty(engine::Node* node, std::string_view key, const std::string& value);
    static void changeRichTextProperty(engine::Node* node, std::string_view key, const std::string& value);
    static void changeAnimationProperty(engine::Node* node, std::string_view key, const std::string& value);
    static void changePanleProperty(engine::Node* node, std::string_view key, const std::string& value);
    static void changeSwitch_ButtonProperty(engine::Node* node, std::string_view key, const std::string& value);
    static void changeLayoutProperty(engine::Node* node, std::string_view key, const std::string& value);
    static void changeClipperProperty(engine::Node* node, std::string_view key, const std::string& value);

    static void CB_FerxActionSetPos(engine::Node* node, const FerxActionPtr& record);
    static void CB_FerxActionSetSize(engine::Node* node, const FerxActionPtr& record);
    static void CB_FerxActionRemoveSelf(engine::Node* node, const FerxActionPtr& record);
    static void CB_FerxActionSetScale(engine::Node* node, const FerxActionPtr& record);
    static void CB_FerxActionSetAple(engine::Node* node, const FerxActionPtr& record);
    static void CB_FerxActionSetVisible(engine::Node* node, const FerxActionPtr& record);
    static void CB_FerxActionStopAllAction(engine::Node* node, const FerxActionPtr& record);
    static void CB_FerxActionSetOder(engine::Node* node, const FerxActionPtr& record);
    static void CB_FerxActionSetProgress(engine::Node* node, const FerxActionPtr& record);
    static void CB_FerxActionSetRota(engine::Node* node, const FerxActionPtr& record);
    static void CB_FerxActionCallAction(engine::Node* node, const FerxActionPtr& record);
    static void CB_FerxActionCallButton(engine::Node* node, const FerxActionPtr& record);
    static void CB_FerxActionCreateWidget(engine::Node* node, const FerxActionPtr& record);
    static void CB_FerxActionRunAnim(engine::Node* node, const FerxActionPtr& record);
    static void CB_FerxActionPlaySound(engine::Node* node, const FerxActionPtr& record);
    static void CB_FerxActionSetTxt(engine::Node* node, const FerxActionPtr& record);
    static void CB_FerxActionSetImge(engine::Node* node, const FerxActionPtr& record);

    // Deques, because a handler may bind further handlers while it runs.
    static std::deque<Button_CBInfo> s_kCBInfoListRelease;
    static std::deque<Button_CBInfo> s_kCBInfoListBegin;

    std::map<std::string, std::shared_ptr<const WidgetInfo>, std::less<>> m_templates;
};
