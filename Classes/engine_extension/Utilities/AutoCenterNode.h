/// A node that lays a list of nodes out as one centred row.
#pragma once

#include "ZTKit/Screen/ZTWindowLength.h"
#include "engine/scene/Node.h"

/// Puts the nodes side by side, by their unscaled widths, with the row's middle at `centre`.
void centreRow(const std::vector<engine::Node*>& row, engine::Point centre, float gap);

class AutoCenterNode final : public engine::Node {
public:
    AutoCenterNode() { setCascadeOpacityEnabled(true); }
    static AutoCenterNode* create() { return engine::make<AutoCenterNode>(); }

    /// The node becomes a child at the next `reCenter`.
    void addSprites(engine::Node* node) { m_sprites.emplace_back(node); }
    std::vector<engine::RefPtr<engine::Node>>& getSpritesArray() { return m_sprites; }
    /// The gap between neighbours.
    float getOffset() const { return m_offset; }
    void setOffset(float offset) { m_offset = offset; }
    void reCenter();

private:
    std::vector<engine::RefPtr<engine::Node>> m_sprites;
    float m_offset = zentar::byWindowHeight(15);
};
