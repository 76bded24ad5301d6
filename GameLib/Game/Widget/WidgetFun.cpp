// Lookup, records, place and visibility.
#include "GameLib/Game/Widget/WidgetFun.h"

#include "Engine/Base/Log.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/WidgetManager.h"

using namespace engine;

namespace {

// A node without a record never matches, not even the empty name.
bool isNamed(const Node* node, std::string_view name) {
    const WidgetUserInfo* record = WidgetFun::getUserInfo(node);
    return record && record->name == name;
}

// All direct children are tested before any of them is entered. If the children are P and X, and P
// holds another X, the outer X wins. Deeper down the search takes one child's whole subtree at a
// time, so a deep match under the first child beats a shallower one under the second.
Node* findBelow(const Node* node, std::string_view name) {
    for (Node* child : node->children()) {
        if (isNamed(child, name)) return child;
    }
    for (const Node* child : node->children()) {
        if (Node* found = findBelow(child, name)) return found;
    }
    return nullptr;
}

} // namespace

Node* WidgetFun::getChildWidget(Node* root, Name name) {
    const std::size_t colon = name.find(':');
    // Just one colon makes a path. Without a colon, or with several as in "A:B:C", the whole text
    // is looked up as a plain name.
    if (colon == Name::npos || colon != name.rfind(':')) return getChildWidgetByName(root, name);
    return getChildWidgetSkin(root, name.substr(0, colon), name.substr(colon + 1));
}

Node* WidgetFun::getChildWidgetByName(Node* root, Name name) {
    if (!root) return nullptr;
    return isNamed(root, name) ? root : findBelow(root, name);
}

Node* WidgetFun::getChildWidgetSkin(Node* root, Name outer, Name inner) {
    // A missing outer widget passes null on as the root, which gives null again. The inner search
    // starts at the outer widget itself, so "A:A" can return A.
    return getChildWidgetByName(getChildWidgetByName(root, outer), inner);
}

Node* WidgetFun::named(Node* root, Name name) {
    Node* const widget = getChildWidget(root, name);
    if (!widget) logError("No widget is named %s", std::string(name).c_str());
    return widget;
}

WidgetUserInfo* WidgetFun::getUserInfo(const Node* node) {
    // A user object of another type counts as no record, the same as having none.
    return node ? dynamic_cast<WidgetUserInfo*>(node->userObject()) : nullptr;
}

void WidgetFun::setWidgetUserInfo(Node* node, std::string_view key, ShownText value) {
    if (!VERIFY(node)) return;
    // A record is made only where the node has no user object at all. An object of another type
    // stays in place, and the value is then dropped without a report.
    if (!node->userObject()) node->setUserObject(make<WidgetUserInfo>());
    if (WidgetUserInfo* record = getUserInfo(node)) record->userInfo[std::string(key)] = std::move(value.text);
}

void WidgetFun::setWidgetUserInfo(Node* root, Name name, std::string_view key, ShownText value) {
    setWidgetUserInfo(named(root, name), key, std::move(value));
}

std::string WidgetFun::getWidgetUserInfo(const Node* node, std::string_view key) {
    // The check only reports. A null node goes on as a null record, and the answer is kNotFound.
    VERIFY(node);
    return getUserInfoValue(getUserInfo(node), key);
}

std::string WidgetFun::getWidgetUserInfo(Node* root, Name name, std::string_view key) {
    return getWidgetUserInfo(named(root, name), key);
}

// A missing record and a missing key give the same text, so a caller can't tell them apart, nor
// from a stored value with that wording.
std::string WidgetFun::getUserInfoValue(const WidgetUserInfo* record, std::string_view key) {
    if (!record) return std::string(kNotFound);
    const auto found = record->userInfo.find(key);
    return found == record->userInfo.end() ? std::string(kNotFound) : found->second;
}

int WidgetFun::getUserInfoInt(const WidgetUserInfo* record, std::string_view key) {
    // For an absent key, parseInt() is handed the kNotFound text, so the result is whatever it
    // makes of a text that is no number.
    return utility::parseInt(getUserInfoValue(record, key));
}

void WidgetFun::setName(Node* node, Name newName) {
    if (!VERIFY(node)) return;
    // Unlike setWidgetUserInfo(), this replaces a user object of another type, which guarantees
    // that the next line finds a record.
    if (!getUserInfo(node)) node->setUserObject(make<WidgetUserInfo>());
    getUserInfo(node)->name = newName;
}

void WidgetFun::setName(Node* root, Name name, Name newName) {
    setName(named(root, name), newName);
}

void WidgetFun::setWidgetProperty(Node* node, std::string_view key, const std::string& value) {
    if (!VERIFY(node)) return;
    // The record's type decides how the key is applied, so a node without a record is left
    // unchanged and nothing is reported.
    if (const WidgetUserInfo* record = getUserInfo(node))
        WidgetManager::changePropertyByType(node, record->type, key, value);
}

void WidgetFun::setWidgetProperty(Node* root, Name name, std::string_view key, const std::string& value) {
    // The lookup skips named() because the check below already reports the name, together with the
    // operation.
    Node* const widget = getChildWidget(root, name);
    if (VERIFY(widget, "setWidgetProperty: " + std::string(name))) setWidgetProperty(widget, key, value);
}

void WidgetFun::setPos(Node* node, Point position) {
    if (VERIFY(node)) node->setPosition(position);
}

void WidgetFun::setPos(Node* root, Name name, Point position) {
    setPos(named(root, name), position);
}

Point WidgetFun::getPos(Node* root, Name plainName) {
    // No path is resolved here: "A:B" is looked up as one plain name.
    const Node* widget = getChildWidgetByName(root, plainName);
    return VERIFY(widget, plainName) ? widget->position() : Point{};
}

Point WidgetFun::getWidgetPoint(const Node* node) {
    return VERIFY(node) ? node->position() : Point{};
}

Point WidgetFun::getWidgetPoint(Node* root, Name name) {
    return getWidgetPoint(named(root, name));
}

float WidgetFun::getWidgetScale(Node* root, Name name) {
    const Node* widget = named(root, name);
    // Only the horizontal scale is returned, so it describes the widget fully only while both axes
    // are scaled alike.
    return VERIFY(widget, "node error") ? widget->scaleX() : 0;
}

void WidgetFun::setWidgetScale(Node* root, Name name, float scale) {
    Node* const widget = named(root, name);
    if (VERIFY(widget, "node error")) widget->setScale(scale);
}

Size WidgetFun::getWidgetSize(Node* root, Name name) {
    const Node* widget = named(root, name);
    return VERIFY(widget, "node error") ? widget->contentSize() : Size{};
}

void WidgetFun::setVisible(Node* node, bool visible) {
    if (VERIFY(node)) node->setVisible(visible);
}

void WidgetFun::setVisible(Node* root, Name name, bool visible) {
    Node* const widget = getChildWidget(root, name);
    if (!widget) {
        // The name is logged here because the call below, which reports the null widget, no longer
        // knows it.
        utility::log("setVisible");
        utility::log("%s", std::string(name).c_str());
    }
    setVisible(widget, visible);
}

bool WidgetFun::isWidgetVisble(Node* root, Name name) {
    const Node* widget = named(root, name);
    return VERIFY(widget) && widget->isVisible();
}

void WidgetFun::setNodeKeepAfter(Node* root, const Node* leftNode, Name name) {
    if (!VERIFY(leftNode, "left node error")) return;
    // With the left node at x 40 and 100 wide, the widget goes to x 140 at the same height. The
    // width is the content size, without the left node's scale, and both positions are used as
    // they are, so the two nodes should share a parent.
    setPos(root, name, leftNode->position() + Point{leftNode->contentSize().width, 0});
}
