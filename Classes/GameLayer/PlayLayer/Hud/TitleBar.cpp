/*
 * Builds the strip at the top of the play scene and keeps its moves counter in step with the
 * board. `build` has to run before `refresh` or `getHeight`, since both go through pointers that
 * it fills. A refresh reads the moves afresh from the game data, and from them decides whether the
 * warning is on. The nodes are placed on the layer, and this class keeps plain pointers to them.
 */
#include "GameLayer/PlayLayer/Hud/TitleBar.h"

#include "GameLayer/Common/Buttons.h"
#include "GameLayer/Common/Motions.h"
#include "GameLayer/PlayLayer/Hud/HudMenu.h"
#include "GameLayer/PlayLayer/PlayLayer.h"
#include "Model/GameData/Board/GameData.h"
#include "ZTKit/Screen/ZTResValue.h"
#include "engine_extension/Labels/AnimatedLabel.h"

using namespace engine;
using namespace zentar;

namespace {

// Inclusive: the warning comes on at 5 moves left, not at 6.
constexpr int kFewMoves = 5;
constexpr Color kMovesColor{118, 190, 197};
constexpr Color kFewMovesColor{255, 111, 130};

}  // namespace

void TitleBar::build() {
    const bool overhangs = ZTResolutionHelper::sharedResolutionHelper().getResolutionType() == kZTResolution640x1136;
    m_bar = placeOn(&m_layer, anchored(sprite("PlayLayerUI/bg_title.png"), kAnchorTop),
                    winSize().at(kAnchorTop) + Point{0, overhangs ? 2 : 0}, play_z::kHud);
    placeOn(&m_layer, localizedSprite("PlayLayerUI/move"),
            resPoint({108, 1990}, {45, 939}, {45, 1112}, {54, 1253}, {54, 1339}), play_z::kHudFront);

    const int moves = m_layer.getGameData().getMoves();
    m_pMovesLabel =
        placeOn(&m_layer, anchored(AnimatedLabel::create(std::to_string(moves), "MovesFont/"), kAnchorCentre),
                resPoint({108, 1922}, {45, 899}, {46, 1071}, {55, 1203}, {55, 1289}), play_z::kHudFront);
    m_pMovesLabel->setCharacterOffset({});
    m_pMovesLabel->setColor(kMovesColor);
    m_pMovesLabel->setTargetCount(moves, true);

    m_pTopMenu = addHudMenu(m_layer);
    placeOn(m_pTopMenu, dimmedButton("PlayLayerUI/btn_pause.png"),
            resPoint({1428, 1961}, {596, 909}, {597, 1089}, {715, 1225}, {715, 1311}))
        ->setCallback([this] { m_layer.pauseGameItemAction(); });
    // Registered with the gate, so the pause button goes dead and comes back together with the
    // board.
    m_layer.touchGate().add(m_pTopMenu);
}

void TitleBar::refresh() {
    const GameData& board = m_layer.getGameData();
    m_pMovesLabel->setTargetCount(board.getMoves(), true);
    showLast5Effect(board.getMoves() <= kFewMoves && !board.isEnding());
}

float TitleBar::getHeight() const {
    return m_bar->getContentSize().height;
}

void TitleBar::showLast5Effect(bool on) {
    // The warning is rebuilt on every refresh while it is on. Taking the old picture away first
    // keeps a second from piling up, and clearing the pointer keeps the next call from removing it
    // twice.
    if (m_pLast5Effect) std::exchange(m_pLast5Effect, nullptr)->removeFromParent();
    m_pMovesLabel->setColor(on ? kFewMovesColor : kMovesColor);
    if (!on) {
        // Stop first, then reset: an action still running would go on changing the scale after it
        // had been set to 1.
        m_pMovesLabel->stopAllActions();
        m_pMovesLabel->setScale(1);
        return;
    }
    // Drawn at `kHud` (6), so it lies behind the digits at `kHudFront` (7).
    m_pLast5Effect =
        placeOn(&m_layer, sprite("PlayLayerUI/last5movered.png"), m_pMovesLabel->getPosition(), play_z::kHud);
    m_pLast5Effect->setOpacity(76);
    m_pLast5Effect->runAction(ripple());
}
