/*
 * Turns touches and keys into calls on input nodes. A new touch goes through the visible nodes
 * from front to back to settle which of them claim it and which merely watch. That list is kept
 * under the touch's id, so moves, end and cancellation reach the same nodes without another search
 * of the tree. Keys go to the node with the text focus, or else to the nodes that take keys. The
 * lists hold strong references, because a handler may remove nodes while they are being walked.
 */
#include "Engine/Input/InputDispatcher.h"

#include <algorithm>

namespace engine {
namespace {

// A hidden node takes its whole subtree with it, whereas one that clips its children away at the
// place is still collected itself.
void collectBackToFront(Node* node, std::optional<Point> place, std::vector<Strong<InputNode>>& found) {
    if (!node->isVisible()) return;
    const Node::DrawOrder order = !place || node->showsChildrenAt(*place) ? node->drawOrder() : Node::DrawOrder{};
    for (Node* child : order.behind)
        collectBackToFront(child, place, found);
    if (auto* receiver = dynamic_cast<InputNode*>(node)) found.emplace_back(receiver);
    for (Node* child : order.inFront)
        collectBackToFront(child, place, found);
}

template <class Handler, class Argument>
void notify(const std::vector<Strong<InputNode>>& nodes, Handler handler, const Argument& argument) {
    for (InputNode* node : nodes) {
        if (node->isInScene()) (node->*handler)(argument);
    }
}

bool sharesTouchOf(const InputNode& node, const Node& swallower) {
    if (!node.sharesTouchesOfDescendants()) return false;
    for (const Node* ancestor = swallower.parent(); ancestor; ancestor = ancestor->parent())
        if (ancestor == &node) return true;
    return false;
}

void moveTo(Touch& touch, Point location) {
    touch.previousLocation = std::exchange(touch.location, location);
}

} // namespace

InputDispatcher::Receivers InputDispatcher::receivers(std::optional<Point> place) const {
    Receivers found;
    if (m_root) collectBackToFront(m_root, place, found);
    std::ranges::reverse(found);
    return found;
}

void InputDispatcher::touchBegan(int id, Point location) {
    touchCancelled(id); // In case the window system lost the end of the last one.
    if (const InputNode* focus = textFocus(); focus && !focus->containsWorldPoint(location)) setTextFocus(nullptr);

    const InputNode* swallower = nullptr;
    ActiveTouch active{{id, location, location, location}, {}, {}};
    for (InputNode* node : receivers(location)) {
        if (!node->isInScene() || (swallower && !sharesTouchOf(*node, *swallower))) continue;
        if (node->touchMode() == TouchMode::AllAtOnce) active.observers.emplace_back(node);
        if (node->touchMode() != TouchMode::OneByOne || !node->onTouchBegan(active.touch)) continue;

        active.claimants.emplace_back(node);
        if (node->swallowsTouches()) {
            // Observers further forward have not heard of the touch yet, so they can go without a
            // cancellation. With watcher A in front of swallowing B, A is dropped; behind B, only
            // an ancestor of B that shares touches is still asked.
            active.observers.clear();
            swallower = node;
        }
    }
    m_touches[id] = active;
    notify(active.observers, &InputNode::onTouchesBegan, std::span(&active.touch, 1));
    grantTakeOver(id);
}

void InputDispatcher::touchMoved(int id, Point location) {
    const auto found = m_touches.find(id);
    if (found == m_touches.end()) return;
    moveTo(found->second.touch, location);

    // Handlers work from a copy, since one that cancels touches erases the entry in the map.
    const ActiveTouch active = found->second;
    notify(active.claimants, &InputNode::onTouchMoved, active.touch);
    notify(active.observers, &InputNode::onTouchesMoved, std::span(&active.touch, 1));
    grantTakeOver(id);
}

void InputDispatcher::grantTakeOver(int id) {
    const auto found = m_touches.find(id);
    if (found == m_touches.end()) return;
    ActiveTouch& active = found->second;
    const auto taker =
        std::ranges::find_if(active.claimants, [id](const InputNode* node) { return node->takesOverTouch(id); });
    if (taker == active.claimants.end()) return;

    // The taker is copied into the new entry before the old lists move to losers. With claimants
    // A, B and C and B taking over, B stays in the map, while A and C are cancelled.
    ActiveTouch losers = std::exchange(active, {active.touch, {*taker}, {}});
    std::erase(losers.claimants, active.claimants.front().get());
    notify(losers.claimants, &InputNode::onTouchCancelled, losers.touch);
    notify(losers.observers, &InputNode::onTouchesCancelled, std::span(&losers.touch, 1));
}

void InputDispatcher::touchEnded(int id, Point location) {
    // The entry leaves the map before the handlers run, so a handler that cancels all touches
    // cannot finish this one twice.
    auto entry = m_touches.extract(id);
    if (!entry) return;
    ActiveTouch& active = entry.mapped();
    moveTo(active.touch, location);

    notify(active.claimants, &InputNode::onTouchEnded, active.touch);
    notify(active.observers, &InputNode::onTouchesEnded, std::span(&active.touch, 1));
}

void InputDispatcher::touchCancelled(int id) {
    const auto entry = m_touches.extract(id);
    if (!entry) return;
    const ActiveTouch& active = entry.mapped();

    notify(active.claimants, &InputNode::onTouchCancelled, active.touch);
    notify(active.observers, &InputNode::onTouchesCancelled, std::span(&active.touch, 1));
}

void InputDispatcher::cancelAllTouches() {
    while (!m_touches.empty())
        touchCancelled(m_touches.begin()->first);
}

// A key typed into a focused node and still held when the focus goes is kept from the scene:
// repeats of an Enter that closed a text field press nothing else.
void InputDispatcher::keyPressed(KeyCode key) {
    if (const Strong<InputNode> focus = textFocus()) {
        m_typedKeys[key] = focus.get();
        focus->onKeyPressed(key);
    } else if (!m_typedKeys.contains(key)) {
        dispatchKey(&InputNode::onKeyPressed, key);
    }
}

void InputDispatcher::keyReleased(KeyCode key) {
    // If the node that got the press no longer exists, the release goes to nobody.
    const auto typed = m_typedKeys.extract(key);
    if (!typed)
        dispatchKey(&InputNode::onKeyReleased, key);
    else if (const Strong<InputNode> node = typed.mapped().get())
        node->onKeyReleased(key);
}

InputNode* InputDispatcher::textFocus() {
    if (m_textFocus && !(m_textFocus->isInScene() && m_textFocus->isShown())) setTextFocus(nullptr);
    return m_textFocus;
}

void InputDispatcher::setTextFocus(InputNode* node) {
    // The focus has already moved when the old node is told, so its handler sees the new state.
    const Strong<InputNode> previous = std::exchange(m_textFocus, node).get();
    if (previous && previous != node) previous->onTextFocusLost();
}

void InputDispatcher::textInput(std::string_view text) {
    if (const Strong<InputNode> focus = textFocus()) focus->onTextInput(text);
}

void InputDispatcher::textComposition(std::string_view text) {
    if (const Strong<InputNode> focus = textFocus()) focus->onTextComposition(text);
}

void InputDispatcher::dispatchKey(void (InputNode::*handler)(KeyCode), KeyCode key) const {
    // Without a place, clipping is not considered, so nodes scrolled out of sight can take keys
    // too.
    Receivers nodes = receivers(std::nullopt);
    std::erase_if(nodes, [](const InputNode* node) { return !node->takesKeys(); });
    notify(nodes, handler, key);
}

} // namespace engine
