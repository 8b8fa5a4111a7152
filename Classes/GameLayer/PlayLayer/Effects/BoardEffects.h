/// The beams, blasts and bursts that play over the board when specials fire and obstacles break.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "Model/GameData/Board/Cell.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/scene/Node.h"

class LineEffectSprite;
class PlayLayer;

class BoardEffects {
public:
    explicit BoardEffects(PlayLayer& layer) : m_layer(layer) {}

    /// Three thin beams along the row or the column, or a small blast.
    void showDotEffect(int cell, DotType colour, DotExtType ext);
    /// One wide beam, of the cross that a stripe and a bomb make; none where the level has no cell in that line.
    void showBigLine(int cell, DotType colour, DotExtType ext);
    void showBigbombEffect(int cell, DotType colour);
    /// Sets off the parked sprites of that colour.
    void showRainbowEffect(DotType colour);

    void showBoomEffect(int cell);
    void showRocketEffect(int cell);
    /// The crayon taps the cell, and the rules then hit its dot.
    void showPencilEffect(int cell);
    /// The crayon has touched the dot.
    void showPencilEffectCallback(int cell);

    void showChainDisEffect(int cell);
    void showFrozenDisEffect(int cell);
    void showPuzzleDisEffect(int cell);
    /// A rising number over a cell.
    void showScore(int cell, int score, DotType colour);
    /// One frozen cover, picked at random, shines.
    void updateForFrozenShine();

    /// Whether a beam or a blast is still spreading.
    bool isFrontTravelling() const;

private:
    struct Blast;

    LineEffectSprite* addBeam(int cell, DotExtType ext, engine::Color color);
    void showThinBeams(int cell, DotType colour, DotExtType ext);
    void addBlast(int cell, const Blast& blast, engine::Color color);
    void addBlastCore(int cell, engine::Color color);
    void addSwellingPicture(std::string_view frame, int cell, int zOrder);
    /// Plays the animation of that name once, and hands it to `then` when it is over.
    void playSkeleton(const char* name, int cell, std::function<void(engine::Node&)> then);
    void showChainDisEffectCallback(engine::Node& animation) { animation.removeFromParent(); }
    void showFrozenDisEffectCallback(engine::Node& animation) { animation.removeFromParent(); }
    /// The piece's sprite, parked under its cell, may go now. Each animation names its own cell, so that two pieces
    /// that clear at once both let go of theirs.
    void showPuzzleDisEffectCallback(engine::Node& animation, int cell);
    /// Counts the effect among those travelling, and returns what it is to tell of each cell that it reaches.
    std::function<void(int)> clearWith(engine::Node* front);

    PlayLayer& m_layer;
    std::vector<engine::WeakPtr<engine::Node>> m_fronts;
};
