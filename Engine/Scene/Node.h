// A node of the scene graph: a place, a look and the children that it owns.
#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Base/RefCounted.h"

#include <span>
#include <vector>

namespace engine {

class Action;
class Renderer;
class Texture;

/// A node's own space has its origin at the bottom left of its content; the anchor, given as fractions of the content
/// size, is the point that lies at its position and about which it turns and scales.
///
/// Children are listed in the order they were added. They are drawn by z-order and then in that order, those below 0
/// behind the node itself; touches go the opposite way.
class Node : public RefCounted {
public:
    static constexpr int kNoTag = -1;

    static Node* create();
    Node();
    ~Node() override;

    /// The second step of construction, for what needs the finished object or can fail.
    virtual bool init() { return true; }

    // The tree

    Node* parent() const { return m_parent; }
    const std::vector<Strong<Node>>& children() const { return m_children; }
    Node* childByTag(int tag) const;

    /// Adds a node that has no parent, with the z-order it has.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    /// Takes this node out of the tree and stops the actions of its subtree. It lasts until the frame ends.
    void removeFromParent();
    /// As removeFromParent(), but the actions go on: for moving a node to another parent.
    void detachFromParent();
    void removeAllChildren();

    int zOrder() const { return m_zOrder; }
    void setZOrder(int zOrder);
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    RefCounted* userObject() const { return m_userObject; }
    void setUserObject(RefCounted* object) { m_userObject = object; }

    /// Whether the node is part of the scene that the director runs.
    bool isInScene() const { return m_inScene; }

    // Place and size

    Point position() const { return m_position; }
    void setPosition(Point position) { changeTo(m_position, position); }
    Point anchor() const { return m_anchor; }
    void setAnchor(Point anchor) { changeTo(m_anchor, anchor); }
    float scaleX() const { return m_scale.x; }
    float scaleY() const { return m_scale.y; }
    void setScaleX(float scale) { changeTo(m_scale.x, scale); }
    void setScaleY(float scale) { changeTo(m_scale.y, scale); }
    void setScale(float scale) { changeTo(m_scale, {scale, scale}); }
    float rotation() const { return m_rotation; }
    void setRotation(float degreesClockwise) { changeTo(m_rotation, degreesClockwise); }
    virtual Size contentSize() const { return m_contentSize; }
    virtual void setContentSize(Size size) { changeTo(m_contentSize, size); }

    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    Point toWorldSpace(Point local) const { return toWorldTransform().apply(local); }
    /// Not a number when the node or an ancestor is scaled to nothing, so that no rectangle contains it.
    Point toNodeSpace(Point world) const;
    /// The content's upright bounds in the parent's space.
    Rect boundingBox() const { return toParentTransform().bounds({{}, contentSize()}); }
    Rect worldBoundingBox() const { return toWorldTransform().bounds({{}, contentSize()}); }
    bool containsWorldPoint(Point world) const { return Rect{{}, contentSize()}.contains(toNodeSpace(world)); }

    // Look

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    /// Whether the node and all its ancestors are visible.
    bool isShown() const;

    Rgb color() const { return m_color; }
    void setColor(Rgb color) { changeTo(m_color, color); }
    std::uint8_t opacity() const { return m_opacity; }
    void setOpacity(std::uint8_t opacity) { changeTo(m_opacity, opacity); }
    /// Whether the children are tinted, or faded, along with this node. Both are off at first.
    void setCascadesColor(bool cascades) { changeTo(m_cascadesColor, cascades); }
    void setCascadesOpacity(bool cascades) { changeTo(m_cascadesOpacity, cascades); }
    /// The node's own value combined with what cascades down to it.
    Rgb displayedColor() const;
    std::uint8_t displayedOpacity() const;

    // Time

    /// Starts the action; its first step comes with the next frame. A null action is ignored.
    void runAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    bool hasRunningActions() const;
    bool hasRunningAction(int tag) const;

    /// Whether update() is called in every frame that the node spends in the scene.
    void setUpdatesEveryFrame(bool enabled);
    virtual void update(float /*dt*/) {}

    // Traversal

    /// The children in the order they are drawn: first those behind this node, then its parts and the other children.
    struct DrawOrder {
        std::span<Node* const> behind;
        std::span<Node* const> inFront;
    };
    DrawOrder drawOrder();

    /// Draws the subtree if this node is visible.
    void render(Renderer& renderer, const Transform& parentToWorld);
    /// Draws the subtree whether this node is visible or not, as a stencil is drawn.
    void renderEvenIfHidden(Renderer& renderer, const Transform& parentToWorld);

    /// False where the node clips its children away; they get no touches there.
    virtual bool showsChildrenAt(Point /*world*/) const { return true; }

    /// Adds the pictures that drawing the subtree would show, as far as the nodes that are visible can tell.
    void listShownPictures(std::vector<Texture*>& pictures) const;
    /// Lets go of the GPU copies of the subtree's pictures, shown or not, for a part of the scene that will not be
    /// seen for a long while. They are made again if it is.
    void unloadPictures() const;
    /// Starts making on workers the pictures that the subtree shows once the node itself is shown, for a part of the
    /// scene that is about to be: the frame that shows it finds them made, or nearly, instead of waiting for them.
    /// The pixels are held until a frame draws them, or forgetPreparedPictures() drops them.
    void preparePictures() const;
    /// Drops what preparePictures() made and no frame has drawn, for a part of the scene that was not drawn after all.
    void forgetPreparedPictures() const;

protected:
    /// Says that what the node shows has changed, so that the next frame is drawn, unless the node cannot be seen:
    /// hidden, under a hidden node or outside the scene. Every setter that can change a pixel calls it, here and in
    /// the derived nodes.
    void showChange() const;
    /// For a node that draws another that is not its child, such as a stencil: that one's changes are shown even
    /// while it is hidden or outside the scene.
    static void lend(Node* node);
    /// Sets a field that the node is drawn by, and shows the change if it is one.
    template <class T>
    void changeTo(T& field, const T& value) {
        if (field == value) return;
        field = value;
        showChange();
    }

    /// Called once the node has joined the running scene, parents first, and before it leaves, children first.
    virtual void onEnter() {}
    virtual void onExit() {}
    /// Called after a child has been added or removed.
    virtual void onChildrenChanged() {}

    /// Draws the node's own content.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/) {}
    /// Adds the pictures of the node's own content, of those whose pixels may be made ahead of drawing.
    virtual void listPictures(std::vector<Texture*>& /*pictures*/) const {}
    /// Draws the node and its children. Overridden by nodes that clip.
    virtual void drawSubtree(Renderer& renderer, const Transform& toWorld);

    /// A part is what a composite node is made of, such as the picture of a button. It is drawn right after the node
    /// and always shares its colour and opacity, but is not listed, found or removed with the children.
    void addPart(Node* part);

private:
    friend class Director;

    /// Whether a change of the node could be seen.
    bool mayBeSeen() const;

    void adopt(Node* node, std::vector<Strong<Node>>& list);
    std::vector<Strong<Node>> partsAndChildren() const;
    void listSubtreePictures(std::vector<Texture*>& pictures, bool onlyVisible) const;
    void enterScene();
    void leaveScene();
    void stopSubtreeActions();
    void syncFrameUpdate();

    Node* m_parent = nullptr;
    std::vector<Strong<Node>> m_children;
    std::vector<Strong<Node>> m_parts;
    std::vector<Node*> m_drawOrder; ///< Empty while it is out of date.
    std::size_t m_behindCount = 0;
    Strong<RefCounted> m_userObject;

    Point m_position;
    Point m_anchor;
    Point m_scale{1, 1};
    Size m_contentSize;
    float m_rotation = 0;
    int m_zOrder = 0;
    int m_tag = kNoTag;

    Rgb m_color = kWhite;
    std::uint8_t m_opacity = kOpaque;
    bool m_cascadesColor = false;
    bool m_cascadesOpacity = false;
    bool m_visible = true;
    bool m_isPart = false;
    bool m_inScene = false;
    bool m_updatesEveryFrame = false;
    bool m_lent = false; ///< Drawn by a node of which it is no child.
};

} // namespace engine
