/// A decoration of the map, which slides sideways while its part of the map is in view.
#pragma once

#include "engine/sprites/Sprite.h"

/// Which way a decoration slides into view: those on the left of the map slide right, the others left.
enum MoveType { MoveTypeLeft = 0, MoveTypeRight = 1 };

class MoveByYSprite final : public engine::Sprite {
public:
    MoveByYSprite(std::string_view file, MoveType moveType);
    static MoveByYSprite* create(std::string_view file, MoveType moveType) {
        return engine::make<MoveByYSprite>(file, moveType);
    }

    /// Where it stands when the window's bottom edge is at this height of the map.
    float getPosXByMapPosY(float scrollY) const;

    float getMinPosX() const { return m_minPosX; }
    void setMinPosX(float minPosX) { m_minPosX = minPosX; }
    float getMaxPosX() const { return m_maxPosX; }
    void setMaxPosX(float maxPosX) { m_maxPosX = maxPosX; }
    float getEnterPosY() const { return m_enterPosY; }
    void setEnterPosY(float enterPosY) { m_enterPosY = enterPosY; }
    float getLeavePosY() const { return m_leavePosY; }
    void setLeavePosY(float leavePosY) { m_leavePosY = leavePosY; }
    float getEnterMaxPosY() const { return m_enterMaxPosY; }
    void setEnterMaxPosY(float enterMaxPosY) { m_enterMaxPosY = enterMaxPosY; }
    float getLeaveMaxPosY() const { return m_leaveMaxPosY; }
    void setLeaveMaxPosY(float leaveMaxPosY) { m_leaveMaxPosY = leaveMaxPosY; }
    MoveType getMoveType() const { return m_moveType; }
    void setMoveType(MoveType moveType) { m_moveType = moveType; }

private:
    // Left of the map the rest x is the smaller one; right of it, the x in view.
    float m_minPosX = 0;
    float m_maxPosX = 0;
    // The slide in runs from the first height to the second; the slide back from the third to the fourth.
    float m_enterPosY = 0;
    float m_enterMaxPosY = 0;
    float m_leaveMaxPosY = 0;
    float m_leavePosY = 0;
    MoveType m_moveType;
};
