// A panel that lines up its children, the items, and scrolls them.
#pragma once

#include "Engine/Ui/Layout.h"
#include "Engine/Ui/ScrollAxis.h"

#include <optional>

namespace engine {

/// Items are added with addChild(); each visible one takes the room of its bounding box. The list clips at first.
/// A drag that starts on a control inside an item scrolls the list and cancels the press.
class ListView : public Layout {
public:
    /// Items run from the left when the list scrolls horizontally, and from the top otherwise.
    enum class Direction { None, Vertical, Horizontal, Both };
    /// Where the items lie across the list. One that names the other axis means the left, or the top.
    enum class Gravity { Left, Right, CentreHorizontal, Top, Bottom, CentreVertical };

    static ListView* create();
    ListView();

    void setDirection(Direction direction);
    void setGravity(Gravity gravity) { m_gravity = gravity; }
    /// The space between two items.
    void setItemMargin(float margin) { m_margin = margin; }
    /// Whether the items can be pulled beyond the ends, and spring back.
    void setBounces(bool bounces);

    /// Also scrolls back to the start.
    void removeAllItems() { removeAllChildren(); }
    /// Places the items now. A list that is shown does so by itself in every frame.
    void layOutItems();

    /// How far the items have moved to the left and up.
    Point scrollOffset() const { return {m_x.offset(), m_y.offset()}; }
    /// The room that the visible items take, with the margins between them.
    Size itemsExtent() const;

    void update(float dt) override;
    bool sharesTouchesOfDescendants() const override { return true; }
    bool takesOverTouch(int id) const override { return m_dragging && m_touchId == id; }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void onExit() override;
    void onChildrenChanged() override;
    void drawContent(Renderer& renderer, const Transform& toWorld) override;

private:
    bool isHorizontal() const { return m_direction == Direction::Horizontal; }
    /// The part of a movement that the list can follow.
    Point alongScrollAxes(Point movement) const;
    float acrossFraction() const;
    void letGo();

    ScrollAxis m_x;
    ScrollAxis m_y;
    Direction m_direction = Direction::Vertical;
    Gravity m_gravity = Gravity::Left;
    float m_margin = 0;
    std::optional<int> m_touchId;
    bool m_dragging = false;
};

} // namespace engine
