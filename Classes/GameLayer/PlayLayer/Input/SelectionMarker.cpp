/*
 * Lays a pulsing copy of the picked dot's picture beneath the dot itself. There is one copy at
 * most, because `show` removes the old one before it looks at the new cell; a refused cell
 * therefore still clears the earlier mark.
 */
#include "GameLayer/PlayLayer/Input/SelectionMarker.h"

#include "GameLayer/Common/Pictures.h"
#include "GameLayer/PlayLayer/Dots/DotSprite.h"
#include "GameLayer/PlayLayer/PlayLayer.h"
#include "GameLayer/PlayLayer/PlayZOrder.h"
#include "Model/GameData/Board/GameData.h"
#include "engine/time/Actions.h"

using namespace engine;

void SelectionMarker::show(int cell) {
    remove();
    const DotSprite* picked = m_layer.dots().getDotSprite(cell);
    const DotInfo* dot = m_layer.getGameData().getDot(cell);
    if (!picked || picked->isLocked() || !dot || dot->isPuzzle() || dot->isBalloon() || dot->isFrozen()) return;

    m_pSelectSprite =
        placeOn(&m_layer, sprite(DotSprite::frameNameOf(dot->getType())), picked->getPosition(), play_z::kSelection);
    // Half a second of swelling to double size while fading out, then a jump back in 0.01 s to
    // full opacity and normal size.
    m_pSelectSprite->runAction(repeatForever(
        sequence(spawn(scaleTo(0.5f, 2), fadeOut(0.5f)), spawn(scaleTo(0.01f, 1), fadeTo(0.01f, kOpaque)))));
}

void SelectionMarker::remove() {
    if (m_pSelectSprite) std::exchange(m_pSelectSprite, nullptr)->removeFromParent();
}
