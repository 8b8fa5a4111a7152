#include "engine_extension/Utilities/AutoCenterNode.h"

using namespace engine;

void centreRow(const std::vector<Node*>& row, Point centre, float gap) {
    // A row has one gap fewer than nodes: widths 20 and 30 with gap 10 give -10 + 30 + 40 = 60.
    float total = -gap;
    for (const Node* node : row) total += node->getContentSize().width + gap;

    float x = centre.x - total / 2;
    for (Node* node : row) {
        const float width = node->getContentSize().width;
        // The position places the anchor point, so x moves from the left edge by the anchor's
        // share of the width.
        node->setPosition({x + width * node->getAnchorPoint().x, centre.y});
        x += width + gap;
    }
}

void AutoCenterNode::reCenter() {
    removeAllChildren();
    for (Node* node : m_sprites) addChild(node)->setAnchorPoint(kAnchorLeft);
    centreRow({m_sprites.begin(), m_sprites.end()}, getContentSize().centre(), m_offset);
}
