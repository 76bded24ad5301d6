// The widget types that hold other widgets: how each is made, and its own properties.
#include "Engine/Nodes/ClippingNode.h"
#include "GameLib/Game/Widget/Nodes/ListViewEx.h"
#include "GameLib/Game/Widget/WidgetManager.h"
#include "GameLib/Game/Widget/WidgetProperty.h"

using namespace engine;

namespace {

using Value = const std::string&;

// The colour and the fill are separate settings. HideBack later clears the fill and does not touch
// the colour.
void fillBackground(ListViewEx& list, Value value) {
    list.setBackgroundColor(utility::parseColour(value));
    list.setFillsBackground(true);
}

// With touch on, a layout reports presses just as a button does, so handlers and actions bound to
// its name run. A false value turns touch off without removing a handler set earlier.
void actAsButton(Layout& layout, Value value) {
    layout.setTouchEnabled(utility::parseBool(value));
    if (layout.isTouchEnabled()) layout.setTouchHandler(WidgetManager::ButtonReleaseEx);
}

void setGravity(ListViewEx& list, Value value) {
    // A value that parseEnum does not accept leaves the gravity as it was, for instance the Top
    // set by createWidgetList.
    if (const auto gravity = parseEnum(value, ListView::Gravity::CentreVertical)) list.setGravity(*gravity);
}

void setDirection(ListViewEx& list, Value value) {
    if (const auto direction = parseEnum(value, ListView::Direction::Both)) list.setDirection(*direction);
}

void chooseStencil(ClippingNode& clipper, Value name) {
    // The stencil is looked up among the clipper's own widgets, so it must be in the tree before
    // this property is applied. A missing widget, or the clipper itself, fails the check and the
    // current stencil stays.
    Node* const stencil = WidgetFun::getChildWidget(&clipper, name);
    if (VERIFY(stencil && stencil != &clipper, name)) clipper.setStencil(stencil);
}

void moveStencil(ClippingNode& clipper, Value value) {
    // Has no effect until a stencil is set, so Stencil must be applied before ClipperPos.
    if (clipper.stencil()) clipper.stencil()->setPosition(utility::parsePoint(value));
}

// HideBack ignores its value: its mere presence turns the fill off, even if the value reads as
// false.
constexpr auto kLayoutProperties = std::to_array<Property<Layout>>({
    {"Color", through<&Layout::setColor>},
    {"BgColor", through<&Layout::setBackgroundColor>},
    {"Texture", through<&Layout::setBackgroundImage>},
    {"ClippingEnabled", through<&Layout::setClipping>},
    {"TouchEnable", actAsButton},
    {"HideBack", [](Layout& layout, Value) { layout.setFillsBackground(false); }},
});

// UpDate ignores its value and lays the items out at once, with the settings the list has at that
// moment, so it belongs after properties such as Margin and Direction.
constexpr auto kListProperties = std::to_array<Property<ListViewEx>>({
    {"Margin", through<&ListView::setItemMargin>},
    {"Bounce", through<&ListView::setBounces>},
    {"Gravity", setGravity},
    {"ClippingEnabled", through<&ListView::setClipping>},
    {"Direction", setDirection},
    {"BackGroundColor", fillBackground},
    {"UpDate", [](ListViewEx& list, Value) { list.layOutItems(); }},
    {"HideBack", [](ListViewEx& list, Value) { list.setFillsBackground(false); }},
});

constexpr auto kClipperProperties = std::to_array<Property<ClippingNode>>({
    {"Stencil", chooseStencil},
    {"alphaThreshold", through<&ClippingNode::setAlphaThreshold>},
    {"inverted", through<&ClippingNode::setInverted>},
    {"ClipperPos", moveStencil},
});

} // namespace

Node* WidgetManager::createWidgetNode(const WidgetNode& /*info*/) {
    return Node::create();
}

// A plain node has no properties of its own; whatever key arrives here is dropped.
void WidgetManager::changeNodeProperty(Node* /*node*/, std::string_view /*key*/, const std::string& /*value*/) {}

// A Widget rather than a plain Node, because ButtonReleaseEx and ButtonRelease cast their sender
// to Widget.
Node* WidgetManager::createWidgetNodeUI(const WidgetNodeUI& /*info*/) {
    return Widget::create();
}

void WidgetManager::changeNodeUIProperty(Node* /*node*/, std::string_view /*key*/, const std::string& /*value*/) {}

Node* WidgetManager::createWidgetLayout(const WidgetLayout& /*info*/) {
    return Layout::create();
}

void WidgetManager::changeLayoutProperty(Node* node, std::string_view key, const std::string& value) {
    applyProperty(kLayoutProperties, dynamic_cast<Layout*>(node), key, value);
}

// These are starting values; Bounce, Direction and Gravity in the layout can replace them
// afterwards through changeListProperty.
Node* WidgetManager::createWidgetList(const WidgetList& /*info*/) {
    ListViewEx* const list = ListViewEx::create();
    list->setBounces(true);
    list->setDirection(ListView::Direction::Vertical);
    list->setGravity(ListView::Gravity::Top);
    return list;
}

void WidgetManager::changeListProperty(Node* node, std::string_view key, const std::string& value) {
    applyProperty(kListProperties, castNode<ListViewEx>(node), key, value);
}

Node* WidgetManager::createWidgetClipper(const WidgetClipper& /*info*/) {
    return ClippingNode::create();
}

void WidgetManager::changeClipperProperty(Node* node, std::string_view key, const std::string& value) {
    applyProperty(kClipperProperties, castNode<ClippingNode>(node), key, value);
}
