/*
 * Zooms run under one tag, so a new one replaces the one under way.
 */
#include "engine_extension/Menus/ScaleMenuItem.h"

#include "engine/time/Actions.h"

namespace {

constexpr int kZoomTag = 100;
constexpr float kZoomSeconds = 0.1f;
constexpr float kPressedGrowth = 1.1f;

}  // namespace

void ScaleMenuItem::select() {
    if (!isEnabled()) return;
    MenuItemSprite::select();
    // In mid-zoom the scale is only passing through, so the stored one stays: pressed again at
    // 1.05, an item resting at 1 still grows to 1.1.
    if (!hasActionWithTag(kZoomTag)) m_restingScale = getScale();
    zoomTo(m_restingScale * kPressedGrowth);
}

void ScaleMenuItem::unselect() {
    if (!isEnabled()) return;
    MenuItemSprite::unselect();
    zoomTo(m_restingScale);
}

void ScaleMenuItem::activate() {
    if (!isEnabled()) return;
    // A zoom left running would overwrite the scale set next.
    stopActionByTag(kZoomTag);
    setScale(m_restingScale);
    MenuItemSprite::activate();
}

void ScaleMenuItem::zoomTo(float scale) {
    stopActionByTag(kZoomTag);
    runAction(engine::scaleTo(kZoomSeconds, scale), kZoomTag);
}
