/// The one to three balloons of a balloon piece, tied together at the node's position.
#pragma once

#include "Model/GameData/Board/Cell.h"
#include "engine/sprites/Sprite.h"

class BalloonBunch : public engine::Node {
public:
    explicit BalloonBunch(DotType type);

    /// Null once it has gone, or when the bunch never had it.
    engine::Sprite* getBalloon1Sprite() const { return m_balloon1Sprite; }
    void setBalloon1Sprite(engine::Sprite* balloon) { m_balloon1Sprite = balloon; }
    engine::Sprite* getBalloon2Sprite() const { return m_balloon2Sprite; }
    void setBalloon2Sprite(engine::Sprite* balloon) { m_balloon2Sprite = balloon; }
    engine::Sprite* getBalloon3Sprite() const { return m_balloon3Sprite; }
    void setBalloon3Sprite(engine::Sprite* balloon) { m_balloon3Sprite = balloon; }

    /// The last balloon floats up out of the cell as a child of `sky`, and the others close ranks.
    void letOneGo(engine::Node& sky, const engine::Rect& cell);

private:
    /// The first `count` balloons are there, and the last of them goes first.
    int count() const;

    engine::Sprite* m_balloon1Sprite = nullptr;
    engine::Sprite* m_balloon2Sprite = nullptr;
    engine::Sprite* m_balloon3Sprite = nullptr;
};
