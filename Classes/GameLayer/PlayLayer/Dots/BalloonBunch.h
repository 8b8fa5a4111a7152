/// The one to three balloons of a balloon piece, tied together at the node's position.
#pragma once

#include <vector>

#include "Model/GameData/Board/Cell.h"
#include "engine/scene/Node.h"

class BalloonBunch : public engine::Node {
public:
    explicit BalloonBunch(DotType type);

    /// The last balloon floats up out of the cell as a child of `sky`, and the others close ranks.
    void letOneGo(engine::Node& sky, const engine::Rect& cell);

private:
    std::vector<engine::Node*> m_balloons;
};
