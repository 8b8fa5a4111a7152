/*
 * Maps scroll height to a sideways position in four stretches: at rest, sliding in, held in view,
 * sliding back.
 */
#include "GameLayer/MapLayer/Scenery/MoveByYSprite.h"

#include <utility>

using namespace engine;

MoveByYSprite::MoveByYSprite(std::string_view file, MoveType moveType)
    : Sprite(frameFromFile(file)), m_moveType(moveType) {}

float MoveByYSprite::getPosXByMapPosY(float scrollY) const {
    float rest = m_minPosX;
    float inView = m_maxPosX;
    if (m_moveType == MoveTypeRight) std::swap(rest, inView);

    if (scrollY < m_enterPosY || scrollY >= m_leavePosY) return rest;
    // When both entering heights are equal, this test fails, so the division by their difference
    // is skipped.
    if (scrollY < m_enterMaxPosY)
        return rest + (scrollY - m_enterPosY) / (m_enterMaxPosY - m_enterPosY) * (inView - rest);
    if (scrollY < m_leaveMaxPosY) return inView;
    return inView - (scrollY - m_leaveMaxPosY) / (m_leavePosY - m_leaveMaxPosY) * (inView - rest);
}
