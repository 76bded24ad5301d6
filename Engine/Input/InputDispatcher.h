// Carries touches and keys from the window to the nodes of the running scene.
#pragma once

#include "Engine/Input/InputNode.h"

#include <map>
#include <optional>
#include <vector>

namespace engine {

/// Handlers may change the tree as they like: a node lasts as long as its handler runs, and a node that has left the
/// scene hears no more.
class InputDispatcher {
public:
    void setRoot(Node* root) { m_root = root; }

    void touchBegan(int id, Point location);
    void touchMoved(int id, Point location);
    void touchEnded(int id, Point location);
    void touchCancelled(int id);
    void cancelAllTouches();

    /// A key that is pressed while a node has the text focus goes to that node alone, and so does its release. It is
    /// pressed again and again while it is held.
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);

    /// The node that typing goes to, or null. It loses the focus to a touch beside it, and once it is found hidden or
    /// out of the scene.
    InputNode* textFocus();
    void setTextFocus(InputNode* node);
    void textInput(std::string_view text);
    void textComposition(std::string_view text);

private:
    using Receivers = std::vector<Strong<InputNode>>;

    struct ActiveTouch {
        Touch touch;
        Receivers claimants; ///< In one-by-one mode.
        Receivers observers; ///< In all-at-once mode.
    };

    /// The shown input nodes, frontmost first; with a place, only those that are not clipped away there.
    Receivers receivers(std::optional<Point> place) const;
    void grantTakeOver(int id);
    void dispatchKey(void (InputNode::*handler)(KeyCode), KeyCode key) const;

    Weak<Node> m_root;
    std::map<int, ActiveTouch> m_touches;
    Weak<InputNode> m_textFocus;
    std::map<KeyCode, Weak<InputNode>> m_typedKeys; ///< Those that are down, with the node they went to.
};

} // namespace engine
