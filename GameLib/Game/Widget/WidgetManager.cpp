// The registry of templates, the building of widgets and the properties that they all have.
#include "GameLib/Game/Widget/WidgetManager.h"

#include "Engine/Nodes/MotionStreak.h"
#include "GameLib/Game/Script/WindowInfo.h"
#include "GameLib/Game/Widget/WidgetProperty.h"

using namespace engine;

namespace {

// Takes over the parent's coordinates as they stand: a parent at (30, 40) puts the node at (30,
// 40). The value is ignored, and a node without a parent stays where it is.
void moveToParentPosition(Node& node, const std::string& /*value*/) {
    if (node.parent()) node.setPosition(node.parent()->position());
}

// Needs a parent. createWidget meets this by adding the node before it applies the properties.
void reorder(Node& node, const std::string& value) {
    if (VERIFY(node.parent(), "changeProperty Oder")) node.setZOrder(utility::parseInt(value));
}

/// "true" or "true:mode". The correction only ever narrows a widget within the place that the stretched layout gives
/// it, never widens it over its neighbours: on a window wider than the design only "BackWinSizeY" acts, on a taller
/// one only "BackWinSizeX". A widget that names both keeps its shape on windows of either kind.
template <auto Fit, auto Correction>
void undistort(Node& node, const std::string& value) {
    // "true:2" calls the fit with mode 2 and "true" with mode 0. A false first field or more than
    // two fields leave the node alone without a failed check.
    const auto fields = utility::split(value, ":");
    if (fields.empty() || fields.size() > 2 || !utility::parseBool(fields[0])) return;
    const WindowInfo& window = *WindowInfo::Instance();
    // Goes on only for a scale below 1, such as 0.9. Written as a negation, the test also returns
    // for a scale that is not a number.
    if (!((window.*Correction)() < 1)) return;
    (window.*Fit)(&node, fields.size() == 2 ? utility::parseInt(fields[1]) : 0);
}

/// "key|value"
void addUserInfo(Node& node, const std::string& value) {
    // The value itself cannot contain "|", as a third field fails the check.
    const auto fields = utility::split(value, "|");
    if (!VERIFY(fields.size() == 2)) return;
    // try_emplace keeps the value that a key already has, so a repeated key does not overwrite it.
    if (WidgetUserInfo* record = WidgetFun::getUserInfo(&node)) record->userInfo.try_emplace(fields[0], fields[1]);
}

/// "name:key:value"
void changeChildProperty(Node& node, const std::string& value) {
    // "icon:Scale:0.5" sets the Scale of the child named icon to 0.5. Exactly three fields are
    // accepted, so a value that contains ":" itself cannot be passed this way. A child that is not
    // found is skipped.
    const auto fields = utility::split(value, ":");
    if (!VERIFY(fields.size() == 3, value)) return;
    if (Node* child = WidgetFun::getChildWidgetByName(&node, fields[0]))
        WidgetFun::setWidgetProperty(child, fields[1], fields[2]);
}

/// "fade time:shortest segment:width:texture"
void addMotionStreak(Node& node, const std::string& value) {
    // For "0.5:3:20:fire.png" the streak fades in 0.5, has segments of at least 3 and is 20 wide.
    // Applying the property again adds another streak.
    const auto fields = utility::split(value, ":");
    if (!VERIFY(fields.size() == 4)) return;
    const MotionStreak::Shape shape{utility::parseFloat(fields[0]), utility::parseFloat(fields[1]),
                                    utility::parseFloat(fields[2])};
    node.addChild(MotionStreak::create(shape, fields[3]));
}

// Pairs each key with a function that takes the node and the value's text. "Card" is a second key
// for the setter behind "CascadeOpacityEnabled". A new property for all widgets needs just a row
// here.
constexpr auto kCommonProperties = std::to_array<Property<Node>>({
    {"Pos", through<&Node::setPosition>},
    {"ParentPos", moveToParentPosition},
    {"AnchorPos", through<&Node::setAnchor>},
    {"Size", through<&Node::setContentSize>},
    {"Scale", through<&Node::setScale>},
    {"ScaleX", through<&Node::setScaleX>},
    {"ScaleY", through<&Node::setScaleY>},
    {"Rotation", through<&Node::setRotation>},
    {"Tag", through<&Node::setTag>},
    {"Oder", reorder},
    {"Visible", through<&Node::setVisible>},
    {"BackWinSizeX", undistort<&WindowInfo::BackWinSizeX, &WindowInfo::getChangeHeightScale>},
    {"BackWinSizeY", undistort<&WindowInfo::BackWinSizeY, &WindowInfo::getChangeWidthScale>},
    {"UserInfo", addUserInfo},
    {"ChildProperty", changeChildProperty},
    {"CascadeOpacityEnabled", through<&Node::setCascadesOpacity>},
    {"Card", through<&Node::setCascadesOpacity>},
    {"AddMotion", addMotionStreak},
});

// Copies the user info and actions, so they can change for one widget alone, and shares the
// template. shared_from_this throws if no shared pointer owns the template, so one made on the
// stack cannot be used. The share keeps the template alive after clearWidgetSkin.
WidgetUserInfo* makeRecord(const WidgetInfo& info) {
    auto* const record = make<WidgetUserInfo>(info.name);
    record->type = info.type;
    record->skinTempName = info.name;
    record->userInfo = info.userInfo;
    record->actions = info.actions;
    record->widgetInfo = info.shared_from_this();
    return record;
}

} // namespace

// The builder is a template argument, not a function argument, so the lambdas capture nothing and
// convert to the plain function pointers of WidgetType.
template <class Info, Node* (*Create)(const Info&)>
constexpr WidgetManager::WidgetType WidgetManager::describeType(PropertyHandler handler) {
    const auto createInfo = []() -> std::shared_ptr<WidgetInfo> { return std::make_shared<Info>(); };
    // Gives the builders one signature: takes the base pointer, casts it back to Info and returns
    // null if the template is of another class.
    const auto create = [](const WidgetInfo* info) {
        const Info* const typed = castWidget<Info>(info);
        return typed ? Create(*typed) : nullptr;
    };
    return {Info::getType(), createInfo, create, handler};
}

// Compares the names one after another. The table is static, so the returned pointer stays valid
// for the rest of the program.
const WidgetManager::WidgetType* WidgetManager::findType(std::string_view name) {
    static constexpr std::array kTypes{
        describeType<WidgetImagic, createWidgetImagic>(changeImagicProperty),
        describeType<WidgetNode, createWidgetNode>(changeNodeProperty),
        describeType<WidgetNodeUI, createWidgetNodeUI>(changeNodeUIProperty),
        describeType<WidgetTxt, createWidgetTxt>(changeTxtProperty),
        describeType<WidgetColorTxt, createWidgetColorTxt>(changeColorTxtProperty),
        describeType<WidgetTxtAtlas, createWidgetTxtAtlas>(changeTxtAtlasProperty),
        describeType<WidgetEdit, createWidgetEdit>(changeEditProperty),
        describeType<WidgetButton, createWidgetButton>(changeButtonProperty),
        describeType<WidgetCheckBox, createWidgetCheckBox>(changeCheckBoxProperty),
        describeType<WidgetSelectBox, createWidgetSelectBox>(changeSelectBoxProperty),
        describeType<WidgetSider, createWidgetSider>(changeSiderProperty),
        describeType<WidgetProgressBar, createWidgetProgressBar>(changeProgressBarProperty),
        describeType<WidgetProgressTimer, createWidgetProgressTimer>(changeProgressTimerProperty),
        describeType<Widget9Sprite, createWidget9Sprite>(change9SpriteProperty),
        describeType<WidgetList, createWidgetList>(changeListProperty),
        describeType<WidgetRichText, createWidgetRichText>(changeRichTextProperty),
        describeType<WidgetAnimation, createWidgetAnimation>(changeAnimationProperty),
        describeType<WidgetPanle, createWidgetPanle>(changePanleProperty),
        describeType<WidgetSwitch_Button, createWidgetSwitch_Button>(changeSwitch_ButtonProperty),
        describeType<WidgetLayout, createWidgetLayout>(changeLayoutProperty),
        describeType<WidgetClipper, createWidgetClipper>(changeClipperProperty),
    };
    const auto* const found = std::ranges::find(kTypes, name, &WidgetType::name);
    return found == kTypes.end() ? nullptr : found;
}

std::shared_ptr<WidgetInfo> WidgetManager::createWidgetInfo(std::string_view type) {
    const WidgetType* const found = findType(type);
    if (!found) return nullptr;
    std::shared_ptr<WidgetInfo> info = found->createInfo();
    // The new object does not know its type yet, and createWidget could not find a builder for it
    // without this text.
    info->type = type;
    return info;
}

// The template must not be null. The key is a copy of the name, so renaming a template afterwards
// does not move its entry.
void WidgetManager::addWidgetInfo(const std::shared_ptr<WidgetInfo>& info) {
    if (!info->name.empty()) m_templates.try_emplace(info->name, info);
}

// The map compares with std::less<>, so the lookup needs no temporary string. The result is a
// plain pointer that does not keep the template alive; do not hold it across clearWidgetSkin.
const WidgetInfo* WidgetManager::getWidgetInfo(std::string_view name, bool /*flag*/) const {
    const auto found = m_templates.find(name);
    if (!VERIFY(found != m_templates.end(), std::string(name) + " can'fin widget")) return nullptr;
    return found->second.get();
}

void WidgetManager::clearWidgetSkin() {
    m_templates.clear();
}

// Matches by address, not by name, so a copy of a registered template removes nothing.
void WidgetManager::clearWidgetSkin(const WidgetInfo* info) {
    std::erase_if(m_templates, [info](const auto& entry) { return entry.second.get() == info; });
}

Node* WidgetManager::createWidget(std::string_view name, Node* parent) {
    return createWidget(Instance()->getWidgetInfo(name), parent);
}

// Builds the node, attaches it, builds the children by recursion, applies the properties, attaches
// the record and then starts the scripted actions. The order matters: several of these steps rely
// on what an earlier one has set up.
Node* WidgetManager::createWidget(const WidgetInfo* info, Node* parent) {
    if (!VERIFY(parent, "if (!pRootNode)") || !VERIFY(info, "can't find")) return nullptr;
    const WidgetType* const type = findType(info->type);
    Node* const node = type ? type->create(info) : nullptr;
    // An unknown type ends here as well, since it leaves the node null. That is why type can be
    // used below without another test.
    if (!VERIFY(node, info->name + "can't find")) return nullptr;

    // The children come first, so that the properties can name them.
    parent->addChild(node, info->oder);
    // The result is not used: a child that cannot be built is left out and the others still
    // follow. The actions of the children start before those of this node.
    for (const auto& child : info->children)
        createWidget(child.get(), node);
    changeProperty(node, info->properties, type->changeProperty);

    // The user object is the place for the record, so no builder or property may have filled it
    // before.
    VERIFY(!node->userObject());
    node->setUserObject(makeRecord(*info));
    // Comes last, so that the actions find the record, and through it the template, on a widget
    // that is complete.
    CreateAction(node);
    return node;
}

void WidgetManager::changeProperty(Node* node, std::string_view key, const std::string& value) {
    applyProperty(kCommonProperties, node, key, value);
}

// Both get each pair, whether or not the handler has used it. For a key that both know, the common
// property is applied last. The handler must not be null.
void WidgetManager::changeProperty(Node* node, std::span<const stringKeyValue> properties, PropertyHandler handler) {
    for (const auto& [key, value] : properties) {
        handler(node, key, value);
        changeProperty(node, key, value);
    }
}

// An unknown type skips the handler, but the common property is still applied.
void WidgetManager::changePropertyByType(Node* node, std::string_view type, std::string_view key,
                                         const std::string& value) {
    if (const WidgetType* found = findType(type)) found->changeProperty(node, key, value);
    changeProperty(node, key, value);
}

// The node itself counts, and ancestors without a record are passed over. A null node, or a chain
// without a scene root, gives null.
Node* WidgetManager::getBaseNode(Node* node) {
    for (; node; node = node->parent()) {
        const WidgetUserInfo* record = WidgetFun::getUserInfo(node);
        if (record && record->isSceneRoot) return node;
    }
    return nullptr;
}
