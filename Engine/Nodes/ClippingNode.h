// Shows its children only where another node, the stencil, would draw.
#pragma once

#include "Engine/Scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);

    /// A stencil without a parent is placed like a child, but not seen. One that is a descendant stays where it is,
    /// and is seen unless it is hidden; it clips either way. Without a stencil nothing is clipped.
    Node* stencil() const { return m_stencil; }
    void setStencil(Node* stencil);

    /// Below 1, the stencil's pictures count only where their alpha is above this. At 1, as at first, they count whole.
    float alphaThreshold() const { return m_alphaThreshold; }
    void setAlphaThreshold(float threshold) { changeTo(m_alphaThreshold, threshold); }

    /// Whether the children show outside the stencil instead.
    bool isInverted() const { return m_inverted; }
    void setInverted(bool inverted) { changeTo(m_inverted, inverted); }

protected:
    void drawSubtree(Renderer& renderer, const Transform& toWorld) override;
    /// Those of a stencil of its own, which is no child: they are made ahead as a child's are, and not in the frame
    /// that first needs them.
    void listPictures(std::vector<Texture*>& pictures) const override;

private:
    void drawStencil(Renderer& renderer, const Transform& toWorld);

    Strong<Node> m_stencil;
    float m_alphaThreshold = 1;
    bool m_inverted = false;
};

} // namespace engine
