/*
 * Shows a row's selection through a background child whose opacity follows the selected flag. The
 * flag is kept even while there is no background, and a background set later takes its opacity
 * from it, so the two setters work in either order.
 */
#include "ZTKit/Views/ZTTableLayerCell.h"

#include "engine/time/Actions.h"

using namespace engine;

namespace zentar {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr int kBackgroundZOrder = -100;

}  // namespace

void ZTTableLayerCell::setSelected(bool selected, bool animated) {
    m_selected = selected;
    if (!m_selectedBackground) return;
    // A fade left running from an earlier call would keep changing the opacity and override the
    // new state.
    m_selectedBackground->stopAllActions();
    if (animated)
        m_selectedBackground->runAction(selected ? fadeIn(kFadeSeconds) : fadeOut(kFadeSeconds));
    else
        m_selectedBackground->setOpacity(selected ? kOpaque : 0);
}

void ZTTableLayerCell::setSelectedBGNode(Node* node) {
    if (m_selectedBackground == node) return;
    removeChild(std::exchange(m_selectedBackground, node));
    if (!node) return;
    node->setAnchorPoint(kAnchorBottomLeft);
    node->setPosition({});
    node->setOpacity(m_selected ? kOpaque : 0);
    addChild(node, kBackgroundZOrder);
}

void ZTTableLayerCell::setContentSize(Size size) {
    Node::setContentSize(size);
    if (m_selectedBackground) m_selectedBackground->setContentSize(size);
}

}  // namespace zentar
