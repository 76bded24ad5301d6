/*
 * Draws the children through a mask that the stencil paints, or plainly when there is no stencil.
 */
#include "Engine/Nodes/ClippingNode.h"

#include "Engine/Base/Check.h"
#include "Engine/Graphics/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* const node = make<ClippingNode>();
    node->setStencil(stencil);
    return node;
}

void ClippingNode::setStencil(Node* stencil) {
    // Walks from this node up to the root, since a stencil found there would draw itself through
    // its own mask. A refused stencil leaves the former one in place; null passes and removes it.
    for (const Node* node = this; node; node = node->parent()) {
        if (!VERIFY(node != stencil, "a stencil cannot contain what it clips")) return;
    }
    lend(stencil);
    m_stencil = stencil;
    showChange();
}

void ClippingNode::drawSubtree(Renderer& renderer, const Transform& toWorld) {
    const auto drawContent = [&] { Node::drawSubtree(renderer, toWorld); };
    if (m_stencil)
        renderer.clipToMask({[&] { drawStencil(renderer, toWorld); }, m_alphaThreshold, m_inverted}, drawContent);
    else
        drawContent();
}

void ClippingNode::listPictures(std::vector<Texture*>& pictures) const {
    if (m_stencil && !m_stencil->parent()) m_stencil->listShownPictures(pictures);
}

void ClippingNode::drawStencil(Renderer& renderer, const Transform& toWorld) {
    // A stencil with a parent keeps that parent's placement; otherwise this node's transform
    // stands in.
    const Node* const holder = m_stencil->parent();
    m_stencil->renderEvenIfHidden(renderer, holder ? holder->toWorldTransform() : toWorld);
}

} // namespace engine
