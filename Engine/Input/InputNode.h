// A node that can take touches and keys. It gets them only while it is shown.
#pragma once

#include "Engine/Scene/Node.h"

#include <span>
#include <string_view>

namespace engine {

/// One finger, or the mouse as finger 0. Places are window points from the bottom left.
struct Touch {
    int id = 0;
    Point location;
    Point previousLocation;
    Point startLocation;
};

enum class KeyCode {
    Other = 0,
    Back = 6, ///< A device's back key; Escape on a keyboard.
    Backspace = 7,
    Enter = 10,
    Delete,
    Left,
    Right,
    Home,
    End,
};

enum class TouchMode {
    None,
    OneByOne,  ///< Front to back, each node is asked whether it claims a new touch.
    AllAtOnce, ///< The node sees every touch that no other node has swallowed.
};

class InputNode : public Node {
public:
    TouchMode touchMode() const { return m_touchMode; }
    void setTouchMode(TouchMode mode) { m_touchMode = mode; }

    /// Whether a touch that this node claims is kept from the nodes behind it. On at first.
    bool swallowsTouches() const { return m_swallowsTouches; }
    void setSwallowsTouches(bool swallows) { m_swallowsTouches = swallows; }

    /// Whether the node is still asked about a touch that one of its descendants has swallowed.
    virtual bool sharesTouchesOfDescendants() const { return false; }
    /// Asked of a claimant when a touch has begun or moved. True cancels the touch for every other node.
    virtual bool takesOverTouch(int /*id*/) const { return false; }

    bool takesKeys() const { return m_takesKeys; }
    void setTakesKeys(bool takes) { m_takesKeys = takes; }

    /// True claims the touch: the node then gets its moves, and either its end or its cancellation.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}

    virtual void onTouchesBegan(std::span<const Touch> /*touches*/) {}
    virtual void onTouchesMoved(std::span<const Touch> /*touches*/) {}
    virtual void onTouchesEnded(std::span<const Touch> /*touches*/) {}
    virtual void onTouchesCancelled(std::span<const Touch> /*touches*/) {}

    virtual void onKeyPressed(KeyCode /*key*/) {}
    virtual void onKeyReleased(KeyCode /*key*/) {}

    /// For the node with the text focus: UTF-8 to insert, and what an input method is still composing.
    virtual void onTextInput(std::string_view /*text*/) {}
    virtual void onTextComposition(std::string_view /*text*/) {}
    virtual void onTextFocusLost() {}

private:
    TouchMode m_touchMode = TouchMode::None;
    bool m_swallowsTouches = true;
    bool m_takesKeys = false;
};

} // namespace engine
