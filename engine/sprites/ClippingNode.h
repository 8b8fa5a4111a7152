/// Shows its children only where its stencil node draws or, inverted, only where it does not.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    explicit ClippingNode(Node* stencil = nullptr);
    static ClippingNode* create(Node* stencil = nullptr) { return make<ClippingNode>(stencil); }

    /// The stencil is placed in this node's space, and runs its actions while this node does.
    Node* getStencil() const { return m_stencil; }
    void setStencil(Node* stencil);
    /// Below 1, only the stencil's pixels whose alpha is above it count.
    float getAlphaThreshold() const { return m_alphaThreshold; }
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }
    /// Shows the children only where the stencil does not paint.
    bool isInverted() const { return m_inverted; }
    void setInverted(bool inverted) { m_inverted = inverted; }

    void visit(Renderer& renderer, const Transform& parent) override;

private:
    RefPtr<Node> m_stencil;
    RefPtr<Node> m_stencilHolder;  // A hidden child, through which the stencil enters and leaves the scene.
    float m_alphaThreshold = 1;
    bool m_inverted = false;
};

}  // namespace engine
