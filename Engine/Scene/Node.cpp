/*
 * Keeps a tree of nodes and carries scene membership, transforms, colour, opacity and drawing
 * through it. A parent owns its nodes in two lists, children and parts, while the link back up is
 * a plain pointer. Entering and leaving the scene walk a copy of both lists, because the callbacks
 * may change the tree. Drawing follows a cached order, emptied when a list or a z-order changes
 * and rebuilt at the next request.
 */
#include "Engine/Scene/Node.h"

#include "Engine/Action/ActionRunner.h"
#include "Engine/Base/Check.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Director.h"

#include <algorithm>
#include <limits>
#include <numbers>

namespace engine {

Node* Node::create() {
    return make<Node>();
}

Node::Node() = default;

Node::~Node() {
    // A node that something else still holds outlives this parent, so its plain pointer back must
    // be cleared here.
    for (const Strong<Node>& node : partsAndChildren()) {
        node->m_parent = nullptr;
        node->m_isPart = false;
        node->stopSubtreeActions();
    }
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find_if(m_children, [tag](const Node* child) { return child->m_tag == tag; });
    return found == m_children.end() ? nullptr : found->get();
}

void Node::addChild(Node* child) {
    if (!VERIFY(child && !child->m_parent, "a child must exist and have no parent")) return;
    adopt(child, m_children);
    onChildrenChanged();
}

void Node::addChild(Node* child, int zOrder) {
    if (child) child->setZOrder(zOrder);
    addChild(child);
}

void Node::addPart(Node* part) {
    if (!VERIFY(part && !part->m_parent, "a part must exist and have no parent")) return;
    // Set before adopt(), which may run onEnter(), so that the callback already sees the colour
    // and opacity the part inherits.
    part->m_isPart = true;
    adopt(part, m_parts);
}

void Node::adopt(Node* node, std::vector<Strong<Node>>& list) {
    list.emplace_back(node);
    node->m_parent = this;
    m_drawOrder.clear();
    showChange();
    if (m_inScene) node->enterScene();
}

void Node::removeFromParent() {
    if (!m_parent) return;
    detachFromParent();
    // The node still exists here even if its parent held the last reference, because
    // detachFromParent() retained and autoreleased it.
    stopSubtreeActions();
}

void Node::detachFromParent() {
    if (!m_parent) return;
    // The caller may be one of this node's own callbacks, so the node must outlast the call.
    retain();
    autorelease();

    // The parent link stays until the callbacks have run, so onExit() can still reach the
    // ancestors.
    leaveScene();
    Node* const parent = std::exchange(m_parent, nullptr);
    if (!parent) return; // onExit() has removed the node already.

    const bool wasPart = std::exchange(m_isPart, false);
    std::erase(wasPart ? parent->m_parts : parent->m_children, this);
    parent->m_drawOrder.clear();
    parent->showChange();
    if (!wasPart) parent->onChildrenChanged();
}

void Node::removeAllChildren() {
    // The list is read afresh each time round, since a callback may remove or add other children
    // meanwhile.
    while (!m_children.empty())
        m_children.back()->removeFromParent();
}

void Node::setZOrder(int zOrder) {
    if (std::exchange(m_zOrder, zOrder) == zOrder) return;
    if (m_parent) m_parent->m_drawOrder.clear();
    showChange();
}

bool Node::mayBeSeen() const {
    for (const Node* node = this; node; node = node->m_parent) {
        // Tested before the node's own visibility: a change in a visible child of a hidden, lent
        // node climbs to that node and counts as seen.
        if (node->m_lent) return true;
        if (!node->m_visible) return false;
    }
    return m_inScene;
}

void Node::lend(Node* node) {
    if (node) node->m_lent = true;
}

void Node::showChange() const {
    if (mayBeSeen()) Director::instance().setNeedsDrawing();
}

// A copy, because the callbacks that run while it is walked may change the tree.
std::vector<Strong<Node>> Node::partsAndChildren() const {
    std::vector<Strong<Node>> nodes = m_parts;
    nodes.insert(nodes.end(), m_children.begin(), m_children.end());
    return nodes;
}

void Node::enterScene() {
    if (std::exchange(m_inScene, true)) return;
    if (m_updatesEveryFrame) syncFrameUpdate();
    onEnter();
    for (const Strong<Node>& node : partsAndChildren()) {
        // onEnter() or an earlier sibling may have taken this node out of the scene or the child
        // out of this node, so both are checked again.
        if (m_inScene && node->m_parent == this) node->enterScene();
    }
}

void Node::leaveScene() {
    if (!std::exchange(m_inScene, false)) return;
    for (const Strong<Node>& node : partsAndChildren()) {
        if (node->m_parent == this) node->leaveScene();
    }
    // m_inScene is already false, so this unschedules update() before onExit() runs.
    if (m_updatesEveryFrame) syncFrameUpdate();
    onExit();
}

Transform Node::toParentTransform() const {
    Transform transform{{m_scale.x, 0}, {0, m_scale.y}, m_position};
    if (m_rotation != 0) {
        const float radians = m_rotation * std::numbers::pi_v<float> / 180;
        const float sine = std::sin(radians);
        const float cosine = std::cos(radians);
        // With y upwards, 90 degrees gives sine 1 and cosine 0: the x axis becomes (0, -1) and
        // points down, which is a clockwise turn.
        transform.xAxis = Point{cosine, -sine} * m_scale.x;
        transform.yAxis = Point{sine, cosine} * m_scale.y;
    }
    if (m_anchor != Point{}) {
        const Size size = contentSize();
        // Shifts the origin so that the anchor lands on the position. Position (200, 100), size
        // 100 by 40, anchor (0.5, 0.5) and scale 2 without rotation: (50, 20) becomes (100, 40),
        // and the origin (100, 60).
        transform.origin -= transform.applyToVector({m_anchor.x * size.width, m_anchor.y * size.height});
    }
    return transform;
}

Transform Node::toWorldTransform() const {
    return m_parent ? m_parent->toWorldTransform() * toParentTransform() : toParentTransform();
}

Point Node::toNodeSpace(Point world) const {
    constexpr float kNowhere = std::numeric_limits<float>::quiet_NaN();
    const auto toNode = toWorldTransform().inverse();
    return toNode ? toNode->apply(world) : Point{kNowhere, kNowhere};
}

void Node::setVisible(bool visible) {
    if (std::exchange(m_visible, visible) == visible) return;
    // Asks the parent, not this node: after hiding, mayBeSeen() here would answer false, and the
    // frame without the node would not be drawn.
    if (m_lent || (m_parent ? m_parent->mayBeSeen() : m_inScene)) Director::instance().setNeedsDrawing();
}

bool Node::isShown() const {
    return m_visible && (!m_parent || m_parent->isShown());
}

Rgb Node::displayedColor() const {
    // The chain ends at the first node that inherits nothing; ancestors above it have no effect.
    const bool inherits = m_parent && (m_isPart || m_parent->m_cascadesColor);
    return inherits ? modulate(m_color, m_parent->displayedColor()) : m_color;
}

std::uint8_t Node::displayedOpacity() const {
    const bool inherits = m_parent && (m_isPart || m_parent->m_cascadesOpacity);
    return inherits ? modulate(m_opacity, m_parent->displayedOpacity()) : m_opacity;
}

void Node::runAction(Action* action) {
    if (action) ActionRunner::instance().start(action, this);
}

void Node::stopActionByTag(int tag) {
    ActionRunner::instance().stopByTag(this, tag);
}

void Node::stopAllActions() {
    ActionRunner::instance().stopAll(this);
}

bool Node::hasRunningActions() const {
    return ActionRunner::instance().isRunningOn(this);
}

bool Node::hasRunningAction(int tag) const {
    return ActionRunner::instance().isRunningOn(this, tag);
}

void Node::stopSubtreeActions() {
    stopAllActions();
    for (const Strong<Node>& node : partsAndChildren())
        node->stopSubtreeActions();
}

void Node::setUpdatesEveryFrame(bool enabled) {
    // Outside the scene only the flag changes; enterScene() schedules the update later.
    if (std::exchange(m_updatesEveryFrame, enabled) != enabled && m_inScene) syncFrameUpdate();
}

void Node::syncFrameUpdate() {
    if (m_updatesEveryFrame && m_inScene)
        Scheduler::instance().schedule(&Node::update, this);
    else
        Scheduler::instance().unschedule(&Node::update, this);
}

Node::DrawOrder Node::drawOrder() {
    if (m_drawOrder.empty()) {
        m_drawOrder.assign(m_children.begin(), m_children.end());
        std::ranges::stable_sort(m_drawOrder, {}, &Node::m_zOrder);
        const auto firstInFront = std::ranges::lower_bound(m_drawOrder, 0, {}, &Node::m_zOrder);
        // Counted before the insertion, which invalidates the iterator. Z-orders -1, 0 and 2 with
        // one part give a count of 1 and the order -1, part, 0, 2.
        m_behindCount = static_cast<std::size_t>(firstInFront - m_drawOrder.begin());
        m_drawOrder.insert(firstInFront, m_parts.begin(), m_parts.end());
    }
    const std::span<Node* const> all = m_drawOrder;
    // Both spans point into m_drawOrder, so they hold only until it is cleared or rebuilt.
    return {all.first(m_behindCount), all.subspan(m_behindCount)};
}

void Node::listShownPictures(std::vector<Texture*>& pictures) const {
    listSubtreePictures(pictures, true);
}

void Node::unloadPictures() const {
    std::vector<Texture*> pictures;
    // Hidden nodes are included, as their pictures may have been loaded while they were shown.
    listSubtreePictures(pictures, false);
    for (Texture* picture : pictures)
        picture->unload();
}

void Node::preparePictures() const {
    // What is hidden under the node, such as a panel that opens later, waits for the frame that shows it.
    std::vector<Texture*> pictures;
    listPictures(pictures);
    for (const auto* list : {&m_parts, &m_children}) {
        for (const Strong<Node>& node : *list)
            node->listSubtreePictures(pictures, true);
    }
    for (Texture* picture : pictures)
        picture->prepare();
}

void Node::forgetPreparedPictures() const {
    std::vector<Texture*> pictures;
    listSubtreePictures(pictures, false);
    for (Texture* picture : pictures)
        picture->forgetPreparation();
}

void Node::listSubtreePictures(std::vector<Texture*>& pictures, bool onlyVisible) const {
    if (onlyVisible && !m_visible) return;
    listPictures(pictures);
    for (const auto* list : {&m_parts, &m_children}) {
        for (const Strong<Node>& node : *list)
            node->listSubtreePictures(pictures, onlyVisible);
    }
}

void Node::render(Renderer& renderer, const Transform& parentToWorld) {
    if (m_visible) renderEvenIfHidden(renderer, parentToWorld);
}

void Node::renderEvenIfHidden(Renderer& renderer, const Transform& parentToWorld) {
    drawSubtree(renderer, parentToWorld * toParentTransform());
}

void Node::drawSubtree(Renderer& renderer, const Transform& toWorld) {
    const DrawOrder order = drawOrder();
    for (Node* node : order.behind)
        node->render(renderer, toWorld);
    draw(renderer, toWorld);
    for (Node* node : order.inFront)
        node->render(renderer, toWorld);
}

} // namespace engine
