/// The fall of one dot sprite: leg by leg, as the rules allow, and through portals, until it lands with a bounce.
#pragma once

#include "Model/GameData/Board/Cell.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {
class Node;
}

class DotSprite;
class PlayLayer;

/// A column falls in order because a sprite ordered out of a cell is recorded as waiting there until it starts to
/// move, and no sprite moves into a cell that a waiting or a disappearing one still holds.
class DotFall {
public:
    DotFall(DotSprite& sprite, PlayLayer& layer);

    void orderToMove(int from, int to);
    /// The sprite slides into view at the exit while its mirror slides out of view at the entrance.
    void transportTo(int entrance, int exit);
    /// One frame of the fall. A resting sprite sets off by itself as soon as its dot can fall.
    void moveToDes(float dt);
    void setJustEnter(bool justEnter) { m_justEnter = justEnter; }

private:
    void orderLegTo(int cell);
    bool waitsForItsTarget();
    void advance(float distance);
    void arrive(float overshoot);
    void land();
    void jumpCallback();

    engine::Point direction() const;
    /// Where the leg ends, in the space of the sprite's parent.
    engine::Point destination() const;
    bool isSpawning() const;

    engine::Node* addCellClip(int cell, int zOrder);
    void leavePortal();

    DotSprite& m_sprite;
    PlayLayer& m_layer;
    int m_srcIndex = kNoCell;
    int m_desIndex = kNoCell;
    float m_speed;  // In window heights a second.
    bool m_justEnter = false;

    // While it passes a portal, and while it bounces at the end of one.
    engine::WeakPtr<engine::Node> m_entranceClip;
    engine::WeakPtr<engine::Node> m_exitClip;
    engine::WeakPtr<engine::Node> m_mirror;
};
