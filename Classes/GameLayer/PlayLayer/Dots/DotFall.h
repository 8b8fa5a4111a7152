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

    int getSrcIndex() const { return m_srcIndex; }
    void setSrcIndex(int srcIndex) { m_srcIndex = srcIndex; }
    /// `kNoCell` while it rests.
    int getDesIndex() const { return m_desIndex; }
    void setDesIndex(int desIndex) { m_desIndex = desIndex; }
    /// A spawned sprite, which fades in when it first moves.
    bool getJustEnter() const { return m_justEnter; }
    void setJustEnter(bool justEnter) { m_justEnter = justEnter; }

    // A portal pass: the copy that slides out of view at the entrance, the clip around it, and the clip around the
    // sprite at the exit, which stays until the sprite has bounced there.
    bool getTransportting() const { return m_transportting; }
    void setTransportting(bool transportting) { m_transportting = transportting; }
    engine::Node* getMirrorSprite() const { return m_mirrorSprite; }
    void setMirrorSprite(engine::Node* mirrorSprite) { m_mirrorSprite = mirrorSprite; }
    engine::Node* getMaskNode() const { return m_maskNode; }
    void setMaskNode(engine::Node* maskNode) { m_maskNode = maskNode; }
    engine::Node* getClippingNode() const { return m_clippingNode; }
    void setClippingNode(engine::Node* clippingNode) { m_clippingNode = clippingNode; }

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
    bool m_transportting = false;

    engine::WeakPtr<engine::Node> m_mirrorSprite;
    engine::WeakPtr<engine::Node> m_maskNode;
    engine::WeakPtr<engine::Node> m_clippingNode;
};
