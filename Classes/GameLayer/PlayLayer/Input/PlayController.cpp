/*
 * Holds the index of the picked dot and turns touches into swaps, booster use or a pause. A touch
 * that begins beside the pick asks for a swap; elsewhere it makes a new pick, which a drag can
 * then swap. With a booster armed, the beginning of a touch is only accepted, and the cell is
 * chosen where the finger lifts. The swap and the booster's effect are carried out by the rules.
 */
#include "GameLayer/PlayLayer/Input/PlayController.h"

#include "GameLayer/Common/SceneRouter.h"
#include "GameLayer/PlayLayer/Guide/GuideLayer.h"
#include "GameLayer/PlayLayer/PlayLayer.h"
#include "GameLayer/PlayLayer/Rules/GameDataManager.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Screen/ZTResValue.h"

using namespace engine;
using namespace zentar;

namespace {

/// A finger that misses the pause button by a little still pauses.
Rect pauseArea() {
    // In the first layout this spans 1324 to 1536 across and 1873 to 2048 up.
    return {resPoint({1324, 1873}, {555, 877}, {554, 1040}, {661, 1162}, {661, 1248}),
            resSize({212, 175}, {88, 85}, {100, 87}, {105, 118}, {105, 118})};
}

bool tutorialAllows(PlayLayer& layer, const Touch& touch) {
    const GuideLayer* step = layer.tutorial().getGuideLayer();
    if (!step) return true;
    if (!step->getTouchArea().contains(touch.location)) return false;
    log("layer->getIndex(pTouch->getLocation())=========%d", layer.geometry().getIndex(touch.location));
    return true;
}

}  // namespace

bool PlayController::touchBegan(PlayLayer& layer, const Touch& touch) {
    if (layer.boosters().isArmed()) return true;
    const int cell = layer.geometry().getIndex(touch.location);
    if (trySwapWith(layer, cell)) return true;
    // Stored even when the touch is off the board; `trySwapWith` then refuses it through `isCell`.
    m_selectedDotIndex = cell;
    layer.showSelect(cell);
    return true;
}

void PlayController::touchMoved(PlayLayer& layer, const Touch& touch) {
    // A drag swaps once at most: the swap clears the pick, and later moves of the same finger find
    // none.
    if (tutorialAllows(layer, touch)) trySwapWith(layer, layer.geometry().getIndex(touch.location));
}

void PlayController::touchEnded(PlayLayer& layer, const Touch& touch) {
    if (!tutorialAllows(layer, touch)) return;
    if (pauseArea().contains(touch.location)) layer.pauseGameItemAction();
    if (!layer.boosters().isArmed()) return;

    const int cell = layer.geometry().getIndex(touch.location);
    // Lifting off the board spends nothing, yet the booster is still disarmed below. The current
    // item is read before `exitItemUse` ends its use.
    if (isCell(cell)) layer.rules().useItem(cell, layer.boosters().getCurrentItem());
    layer.boosters().exitItemUse();
    layer.removeSelect();
}

bool PlayController::trySwapWith(PlayLayer& layer, int cell) const {
    if (!isCell(m_selectedDotIndex) || !isCell(cell) || distanceBetween(m_selectedDotIndex, cell) != 1) return false;
    layer.rules().swapDots(m_selectedDotIndex, cell);
    // Comes back to this object through `resetSelect`, which is how the pick is cleared although
    // this method is const.
    layer.removeSelect();
    return true;
}

void PlayController::itemAction(PlayLayer& layer, int boosterId) {
    if (gameUser().getItemCount(boosterId) <= 0) return layer.dialogs().showBuyItemAlert(boosterId);
    layer.tutorial().endStepIfItAwaits(kGuideContinueChooseItem);
    layer.removeSelect();
    layer.boosters().enterItemUse(boosterId);
}

void PlayController::pauseGameItemAction(PlayLayer& layer) {
    if (CONFIG_VERSION())
        SceneRouter::goToEditor(layer.getLevelCfg().getLevel());
    else
        layer.dialogs().showPauseAlert();
}
