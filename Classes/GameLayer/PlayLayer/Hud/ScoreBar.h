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
    /// Offered beside `setProgressTarget`; the bar climbs to its target by itself, so this changes nothing.
    void setProgress(float /*progress*/) {}
    int getShownScore() const { return m_nShownScore; }

private:
    struct Segment {
        int fromScore = 0;
        int starScore = 0;
        engine::Point starPosition;
        bool starIsLit = false;
    };

    /// The lit part of a segment's bar.
    engine::Node*& starBar(std::size_t index);
    void updateProgress();
    void lightStar(std::size_t index);
    /// The length that stands for so many points of a segment.
    float lengthOf(int points) const;

    PlayLayer& m_layer;
    std::array<Segment, 3> m_segments;
    engine::Node* m_pStarBar1 = nullptr;
    engine::Node* m_pStarBar2 = nullptr;
    engine::Node* m_pStarBar3 = nullptr;
    float m_pStarBarLength = 0;
    int m_nShownScore = 0;
    int m_nProgressTarget = 0;
};
