/// Puts the dot sprites on the board and moves them about it: swaps, falls, bites and the shuffle.
#pragma once

#include <functional>
#include <vector>

class DotSprite;
class PlayLayer;

/// Each motion shows what the rules have already done to the model, and hands back to them when it is over.
class DotMotion {
public:
    explicit DotMotion(PlayLayer& layer) : m_layer(layer) {}

    void initDotSprites();
    /// The sprite of a dot that has just been spawned, falling in from above its cell.
    DotSprite* addDotSprite(int cell);

    /// Forward is the player's swap; otherwise the dots go back after making no match.
    void swapDots(int first, int second, bool forward);
    /// One of the two swapped sprites has arrived.
    void swapCallback();

    /// Drives the sprites from frame to frame until the board is at rest.
    void beginToFall();
    bool isFalling() const { return m_bFalling; }

    /// The eater at `from` spreads to `to`.
    void eatDots(int from, int to);
    /// Fades the shuffled dots out in one wave, and in again in their new colours in another.
    void showRefreshDots(std::function<void()> then);

private:
    struct Swap {
        int src = 0;
        int des = 0;
        bool forward = false;
        int spritesUnderWay = 0;
    };

    /// A sprite for the dot in the cell, standing on it.
    DotSprite* placeSprite(int cell);
    void updateFall(float dt);
    /// The eater has taken its bite; once the last one has, the board falls.
    void eatDotsCallback(DotSprite& eater);

    PlayLayer& m_layer;
    Swap m_pSwapRecord;
    bool m_bFalling = false;
    /// The eaters that are still taking their bite.
    std::vector<DotSprite*> m_pEatingDots;
};
