/*
 * Lines up the visible children and scrolls them with two ScrollAxis objects, one for x and one
 * for y. Touches feed drags to the axes, update() advances them, and layOutItems() turns their
 * offsets into item positions. Offsets count from the top left with y downwards, but node
 * positions count from the bottom left, so the layout flips y.
 */
#include "Engine/Ui/ListView.h"

#include <algorithm>

namespace engine {
namespace {

/// How far a finger may stray, in window points, and still be tapping.
constexpr float kTapSlop = 10;

// Edges that just meet count as overlapping, so an item bordering on the view is still drawn.
bool overlap(const Rect& a, const Rect& b) {
    return a.left() <= b.right() && b.left() <= a.right() && a.bottom() <= b.top() && b.bottom() <= a.top();
}

} // namespace

ListView* ListView::create() {
    return make<ListView>();
}

ListView::ListView() {
    setClipping(true);
    setTouchEnabled(true);
    setUpdatesEveryFrame(true);
}

void ListView::setDirection(Direction direction) {
    m_direction = direction;
    // Both axes start over, since an offset left on an axis that no longer scrolls could not be
    // dragged back.
    m_x.rewind();
    m_y.rewind();
}

void ListView::setBounces(bool bounces) {
    m_x.setBounces(bounces);
    m_y.setBounces(bounces);
}

void ListView::onChildrenChanged() {
    if (!children().empty()) return;
    m_x.rewind();
    m_y.rewind();
}

Size ListView::itemsExtent() const {
    // Starts one margin short because the loop adds one for each item: three items of 50 with a
    // margin of 10 give -10 + 3 * 60 = 170.
    float along = -m_margin;
    float across = 0;
    for (const Node* item : children()) {
        if (!item->isVisible()) continue;
        const Size size = item->boundingBox().size;
        along += (isHorizontal() ? size.width : size.height) + m_margin;
        across = std::max(across, isHorizontal() ? size.height : size.width);
    }
    return isHorizontal() ? Size{along, across} : Size{across, along};
}

// The share of the spare room that lies left of an item, or above it.
float ListView::acrossFraction() const {
    if (m_gravity == (isHorizontal() ? Gravity::Bottom : Gravity::Right)) return 1;
    return m_gravity == (isHorizontal() ? Gravity::CentreVertical : Gravity::CentreHorizontal) ? 0.5F : 0;
}

void ListView::layOutItems() {
    const Size view = contentSize();
    const Size extent = itemsExtent();
    // Items shorter than the view give a negative range, which setRange() takes as 0.
    m_x.setRange(extent.width - view.width);
    m_y.setRange(extent.height - view.height);

    float along = 0;
    for (Node* item : children()) {
        if (!item->isVisible()) continue;
        const Rect box = item->boundingBox();
        const Point fromTopLeft = isHorizontal() ? Point{along, (view.height - box.size.height) * acrossFraction()}
                                                 : Point{(view.width - box.size.width) * acrossFraction(), along};
        const Point shown = fromTopLeft - scrollOffset();
        // Keeps the item's anchor out of the sum: the box is placed, and the position follows at
        // the same distance from its corner.
        const Point anchorInBox = item->position() - box.origin;
        // In a view 400 high, an unscrolled first item 50 high gets its bottom at 400 - 0 - 50 =
        // 350.
        item->setPosition(Point{shown.x, view.height - shown.y - box.size.height} + anchorInBox);
        along += (isHorizontal() ? box.size.width : box.size.height) + m_margin;
    }
}

void ListView::update(float dt) {
    if (!isShown()) return;
    m_x.update(dt);
    m_y.update(dt);
    layOutItems();
}

void ListView::drawContent(Renderer& renderer, const Transform& toWorld) {
    const Rect view{{}, contentSize()};
    const DrawOrder order = drawOrder();
    for (const auto nodes : {order.behind, order.inFront}) {
        for (Node* node : nodes) {
            // An item without a size may still have children that show.
            const bool outOfSight =
                isClipping() && node->contentSize() != Size{} && !overlap(node->boundingBox(), view);
            if (!outOfSight) node->render(renderer, toWorld);
        }
    }
}

Point ListView::alongScrollAxes(Point movement) const {
    const bool both = m_direction == Direction::Both;
    return {both || isHorizontal() ? movement.x : 0, both || m_direction == Direction::Vertical ? movement.y : 0};
}

bool ListView::onTouchBegan(const Touch& touch) {
    // One finger is followed at a time; a second is refused until letGo() clears the id.
    if (m_touchId || !Widget::onTouchBegan(touch)) return false;
    // A touch that stops a gliding list is not meant for the item that happens to pass under it.
    m_dragging = m_x.isGliding() || m_y.isGliding();
    m_touchId = touch.id;
    // grab() zeroes the velocity that isGliding() reads, so it must come after the test above.
    m_x.grab();
    m_y.grab();
    return true;
}

void ListView::onTouchMoved(const Touch& touch) {
    Point from = touch.previousLocation;
    if (!m_dragging) {
        // Only movement that the list can follow counts, so a sideways swipe never starts a drag
        // in a vertical list.
        if (alongScrollAxes(touch.location - touch.startLocation).length() < kTapSlop) return;
        // Goes back to the start of the touch, so that the items catch up with the finger instead
        // of trailing by the slop.
        from = touch.startLocation;
        m_dragging = true;
        setPressed(false);
    }
    const Point movement = alongScrollAxes(toNodeSpace(touch.location) - toNodeSpace(from));
    // Offsets add up from drag to drag, so one infinite or NaN step would spoil the later ones
    // too.
    if (!std::isfinite(movement.length())) return;
    // The signs differ because the offset grows to the left and up: a finger moving left has a
    // negative x, one moving up a positive y.
    m_x.drag(-movement.x);
    m_y.drag(movement.y);
    layOutItems();
}

void ListView::onTouchEnded(const Touch& touch) {
    letGo();
    Widget::onTouchEnded(touch);
}

void ListView::onTouchCancelled(const Touch& touch) {
    letGo();
    Widget::onTouchCancelled(touch);
}

void ListView::onExit() {
    letGo();
    Widget::onExit();
}

// Leaves m_dragging as it is: takesOverTouch() is false without an id, and the next touch sets the
// flag anew.
void ListView::letGo() {
    m_touchId.reset();
    m_x.letGo();
    m_y.letGo();
}

} // namespace engine
