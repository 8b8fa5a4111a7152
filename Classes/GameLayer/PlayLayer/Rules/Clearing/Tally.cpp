/*
 * Keeps the score, the goal counts and the ice in step with what is cleared. The model is updated
 * at once, and only the display may lag behind by a delay. The combo is read here but raised
 * elsewhere.
 */
#include "GameLayer/PlayLayer/Rules/Clearing/Tally.h"

#include <algorithm>

#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Platform/ZTUmengHelper.h"

using namespace zentar;

namespace {

constexpr double kBonusPerCombo = 0.5;
constexpr double kMostPointsForAPiece = 500;

void reportOnce(bool& reported, std::string_view what) {
    if (!std::exchange(reported, true)) ZTUmengHelper::event("RemoveDotException", {{"Exception", what}});
}

}  // namespace

// At combo 3 a base of 50 gives 50 * 2.5 = 125. The cap holds for a single piece: base 50 reaches
// 500 at combo 18 and grows no further.
int Tally::addPoints(int base) {
    const int points =
        static_cast<int>(std::min(base * (1 + kBonusPerCombo * board().getCombo()), kMostPointsForAPiece));
    addFlatPoints(points);
    return points;
}

void Tally::addFlatPoints(int points) {
    board().setScore(board().getScore() + points);
    view().setProgressTarget(board().getScore());
}

void Tally::showPoints(int cell, int points, float delay) {
    if (!hasPlayLayer())
        reportOnce(m_bPlayLayerNullReported, "DebugForPlayLayer");
    else if (DotView* picture = view().getDotView(cell))
        picture->showScore(points, delay);
    else if (isVisual())
        reportOnce(m_bDotSpriteMissingReported, "DebugForDotSprite");
}

void Tally::addTargetCount(TargetType type) {
    if (isColour(type) && type == gameUser().getCurrentActivityTaskCollectType()) {
        board().setActivityDotsCollected(true);
        countForMission(ActivityTaskTypeCollectColor);
    }
    // A type that is not among the level's goals has no entry and is ignored.
    if (int* count = board().getTargetCounts().find(type)) {
        ++*count;
        view().refreshUI();
    }
}

void Tally::iceRemove(int cell, float delay) {
    const TerrainEffectType layers = board().getTerrainEffect(cell).getType();
    if (layers == kTerrainEffectNone) return;
    board().getTerrainEffectInfoDic()[cell].setType(static_cast<TerrainEffectType>(layers - 1));
    // Counts when the layer hit was kTerrainEffectIce itself, so thicker ice counts once rather
    // than for each layer.
    if (layers == kTerrainEffectIce) addTargetCount(kTargetIce);

    if (delay > 0)
        view().runAfter(delay, [this, cell] { view().iceSpriteDis(cell); });
    else
        view().iceSpriteDis(cell);
}
