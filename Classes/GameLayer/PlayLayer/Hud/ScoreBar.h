/// The bar that climbs with the score, in three segments that each end in a star.
#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}
class PlayLayer;

class ScoreBar {
public:
    explicit ScoreBar(PlayLayer& layer) : m_layer(layer) {}

    void build();
    void setProgressTarget(int score) { m_nProgressTarget = score; }
    int getShownScore() const { return m_nShownScore; }

private:
    struct Segment {
        int fromScore = 0;
        int starScore = 0;
        engine::Node* litBar = nullptr;
        engine::Point starPosition;
        bool starIsLit = false;
    };

    void updateProgress();
    void lightStar(std::size_t index);
    /// The length that stands for so many points of a segment.
    float lengthOf(int points) const;

    PlayLayer& m_layer;
    std::array<Segment, 3> m_segments;
    float m_fullLength = 0;
    int m_nShownScore = 0;
    int m_nProgressTarget = 0;
};
