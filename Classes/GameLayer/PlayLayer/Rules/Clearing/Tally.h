/// What clearing earns: points, progress towards the goals, and broken ice.
#pragma once

#include "GameLayer/PlayLayer/Rules/BoardRule.h"

/// What one piece scores before the combo factor, by what cleared it.
namespace base_score {

inline constexpr int kLineOfThree = 20;
inline constexpr int kLineOfFour = 30;
inline constexpr int kCross = 40;
inline constexpr int kLineOfFive = 50;
/// Obstacles beside a dot that became a special, or beside one that a combination or a booster took.
inline constexpr int kNeighbour = 20;
inline constexpr int kBeam = 30;
inline constexpr int kBlast = 40;
inline constexpr int kCrayon = 40;
/// Whatever takes a whole colour, or the whole board.
inline constexpr int kRainbow = 50;

}  // namespace base_score

class Tally : public BoardRule {
public:
    using BoardRule::BoardRule;

    /// Scores one piece, half as much again for each step of the combo, and answers the points to show.
    int addPoints(int base);
    /// Whatever the combo is.
    void addFlatPoints(int points);
    /// Has the cell's sprite show the points.
    void showPoints(int cell, int points, float delay = 0);

    void addTargetCount(TargetType type);
    /// One layer less under the cell, shown so many seconds later.
    void iceRemove(int cell, float delay = 0);

private:
    bool m_bPlayLayerNullReported = false;
    bool m_bDotSpriteMissingReported = false;
};
