#include "engine/sprites/ClippingNode.h"

#include "engine/core/Log.h"
#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

struct StencilWarning {
    bool given = false;
};

bool hasFreeStencilLayer(const Renderer& renderer) {
    const int bits = renderer.getStencilBits();
    if (renderer.getStencilDepth() < bits) return true;
    if (std::exchange(shared<StencilWarning>().given, true)) return false;
    if (bits < 1)
        logWarning("Stencil buffer is not enabled.");
    else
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
        if (m_inverted) paintChildren();
        return;
    }
    if (!hasFreeStencilLayer(renderer)) return paintChildren();

    const auto paintStencil = [&] { m_stencil->visit(renderer, parent * nodeToParentTransform()); };
    renderer.withStencil({paintStencil, m_inverted, m_alphaThreshold}, paintChildren);
}

}  // namespace engine
