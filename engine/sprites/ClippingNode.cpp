/*
 * Draws a node's children through a mask painted by another node. The stencil lives under a hidden
 * holder, which makes it part of the scene without its being drawn as a child. visit hands the
 * painting of stencil and children to the renderer as two callbacks; with no free stencil layer,
 * the children are drawn unclipped.
 */
#include "engine/sprites/ClippingNode.h"

#include "engine/core/Log.h"
#include "engine/graphics/GlWindow.h"
#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

struct StencilWarnings {
    bool bitsQueried = false;
    bool nestingGiven = false;
};

/// Asked once, by the first clipping node that is made while there is a context to ask.
void warnIfNoStencilBuffer() {
    // The order matters: with no window open the flag stays unset, so a later node can still ask.
    if (!GlWindow::isAnyOpen() || std::exchange(shared<StencilWarnings>().bitsQueried, true)) return;
    if (shared<Renderer>().getStencilBits() < 1) logWarning("Stencil buffer is not enabled.");
}

bool hasFreeStencilLayer(const Renderer& renderer) {
    const int bits = renderer.getStencilBits();
    // Nested clips take one stencil bit apiece: with 8 bits, depths 0 to 7 have room.
    if (renderer.getStencilDepth() < bits) return true;
    if (bits >= 1 && !std::exchange(shared<StencilWarnings>().nestingGiven, true))
        logWarning(
            "Nesting more than %d stencils is not supported. Everything will be drawn without stencil for this "
            "node and its childs.",
            bits);
    return false;
}

}  // namespace

ClippingNode::ClippingNode(Node* stencil) : m_stencilHolder(addChild(Node::create())) {
    m_stencilHolder->setVisible(false);
    setStencil(stencil);
    warnIfNoStencilBuffer();
}

void ClippingNode::setStencil(Node* stencil) {
    if (m_stencil) m_stencil->detach();
    m_stencil = stencil;
    if (stencil) m_stencilHolder->addChild(stencil);
}

void ClippingNode::visit(Renderer& renderer, const Transform& parent) {
    if (!isVisible()) return;
    const auto paintChildren = [&] { Node::visit(renderer, parent); };
    if (!m_stencil || !m_stencil->isVisible()) {
        // A missing or hidden stencil paints nothing, so normally no child shows and, inverted,
        // the children show unclipped.
        if (m_inverted) paintChildren();
        return;
    }
    if (!hasFreeStencilLayer(renderer)) return paintChildren();

    const auto paintStencil = [&] { m_stencil->visit(renderer, parent * nodeToParentTransform()); };
    renderer.withStencil({paintStencil, m_inverted, m_alphaThreshold}, paintChildren);
}

}  // namespace engine
