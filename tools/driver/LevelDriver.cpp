/*
 * Turns cells, moves and boosters into touches on the running play scene, and waits for the board
 * to take the next one. Each call looks the scene up afresh, so nothing is held across a change of
 * scene. `swap` and `tapCell` return while the turn is still going; `settle` must follow before
 * the board is read as being at rest. The sprite check then compares what is shown with the model,
 * cell by cell and back again.
 */
#include "tools/driver/LevelDriver.h"

#include <stdexcept>

#include "GameLayer/Alert/AlertBase.h"
#include "GameLayer/Common/Widgets/ChooseItemButton.h"
#include "GameLayer/PlayLayer/Dots/DotSprite.h"
#include "GameLayer/PlayLayer/Guide/GuideLayer.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/GameUser.h"
#include "engine/core/Text.h"
#include "tools/player/Players.h"

namespace {

// Game time, not real time: 3600 frames at most.
constexpr float kLongestTurnSeconds = 60;

// Goes from the last child backwards and stops at the first below the dialogs' order, so it relies
// on children being sorted by that order.
const AlertBase* topmostDialog(const engine::Node& scene) {
    const auto& children = scene.getChildren();
    for (auto child = children.rbegin(); child != children.rend() && (*child)->getZOrder() >= kAlertZOrder; ++child)
        if (const auto* dialog = dynamic_cast<const AlertBase*>(child->get())) return dialog;
    return nullptr;
}

// Gives the first fault as the end of a sentence that starts with the cell, or null. Sprites
// parked or falling are looked for first, as at rest a cell holds neither.
const char* findFaultOfCell(PlayLayer& scene, int cell) {
    const DotRegistry& dots = scene.dots();
    if (dots.getDisappearingDotsDic().at(cell)) return "holds a parked sprite";
    if (dots.getWaittingDotsDic().at(cell) || dots.getMovingDotsDic().at(cell)) return "holds a falling sprite";

    const DotInfo* dot = scene.getGameData().getDot(cell);
    const DotSprite* sprite = dots.getDotSprite(cell);
    // An empty cell is right only if no sprite is registered there either.
    if (!dot) return sprite ? "has a sprite and no piece" : nullptr;
    if (!sprite || sprite->getParent() != &scene) return "has a piece and no sprite";
    if (sprite->isLocked() || sprite->getDisappearing()) return "has a locked sprite";
    if (sprite->getType() != dot->getType() || sprite->getExtType() != dot->getExtType()) return "shows another piece";
    if (sprite->getChainned() != dot->getChained() || sprite->getFrozenLevel() != dot->getFrozenLevel())
        return "shows another chain or cover";

    const BoardGeometry& geometry = scene.geometry();
    // A pizza is placed by its own index, which is why the piece's index is used here and below
    // rather than `cell`.
    const engine::Point place =
        dot->isPizza() ? geometry.getPizzaLocation(dot->getIndex()) : geometry.getLocation(cell);
    const bool isInPlace = sprite->getIndex() == dot->getIndex() && sprite->getPosition().distanceTo(place) < 1;
    return isInPlace && sprite->isVisible() ? nullptr : "has its sprite elsewhere";
}

}  // namespace

// The launch marks the tutorials of earlier levels only, so this level's own is marked here. The
// result refers to `game`, which must outlive it.
LevelDriver LevelDriver::startAt(GameDriver& game, int level) {
    game.launchAtLevel(level, [level](GameUser& user) { user.getGuideMarkerDic()[level] = 1; });
    LevelDriver play(game);
    play.enter();
    play.settle();
    return play;
}

// Hands over the function rather than a scene, so that the scene is made only after the splash has
// done its work.
void LevelDriver::enter() {
    m_game.skipTo(PlayLayer::scene);
}

PlayLayer& LevelDriver::scene() const {
    for (engine::Node* child : engine::shared<engine::Director>().getRunningScene()->getChildren())
        if (auto* layer = dynamic_cast<PlayLayer*>(child)) return *layer;
    throw std::runtime_error("no level is being played");
}

bool LevelDriver::settle() {
    return m_game.passUntil(
        [this] {
            // An open dialog decides alone: the touch gate is asked only when there is none.
            const auto* dialog = topmostDialog(scene());
            return dialog ? dialog->isEnabled() : scene().touchGate().isOpen();
        },
        kLongestTurnSeconds);
}

// The first pass goes from cells to sprites. It cannot see a sprite that the registry has lost, so
// the second goes from the visible sprites back to their cells.
std::string LevelDriver::findFaultOfSprites() const {
    PlayLayer& layer = scene();
    for (int cell = 0; cell < kCellCount; ++cell)
        if (const char* fault = findFaultOfCell(layer, cell)) return engine::format("cell %d %s", cell, fault);
    for (const DotSprite* sprite : m_game.findAll<DotSprite>())
        if (layer.dots().getDotSprite(sprite->getIndex()) != sprite)
            return engine::format("a sprite was left behind at cell %d", sprite->getIndex());
    return {};
}

void LevelDriver::tapCell(int cell) {
    m_game.tap(scene().geometry().getLocation(cell));
}

// The drag takes the default 0.1 s, from the middle of one cell to the other.
void LevelDriver::swap(BoardMove move) {
    const BoardGeometry& geometry = scene().geometry();
    m_game.drag(geometry.getLocation(move.from), geometry.getLocation(move.to));
}

std::optional<BoardMove> LevelDriver::findMove() const {
    const std::vector<BoardMove> moves = findMoves(board());
    return moves.empty() ? std::nullopt : std::optional(moves.front());
}

// Without a move it returns at once and does not wait.
bool LevelDriver::playAMove() {
    const std::optional<BoardMove> move = findMove();
    if (move) swap(*move);
    return move && settle();
}

// Makes one gesture and does not wait for its outcome; true means only that a step was showing.
bool LevelDriver::followTutorial() {
    const GuideLayer* shown = m_game.find<GuideLayer>();
    if (!shown) return false;
    const GuideCfg& step = *GameConfig::sharedInstance().getGuideCfg(shown->getID());
    // A plain tap may land anywhere, so the centre serves. Choosing an item taps the middle of the
    // highlighted area, while the other two use the cells the hand points at.
    switch (step.getGuideContinueType()) {
        case kGuideContinueTap: m_game.tap(engine::winSize().centre()); break;
        case kGuideContinueSwap: swap({step.getHandStartIndex(), step.getHandEndIndex()}); break;
        case kGuideContinueChooseItem: m_game.tap(step.getHighLightArea().getRect().centre()); break;
        case kGuideContinueUseItem: tapCell(step.getHandStartIndex()); break;
    }
    return true;
}

// Does not report whether the booster was armed; the caller has to ask the booster bar.
void LevelDriver::armBooster(int boosterId) {
    const ChooseItemButton* button = scene().boosters().getButton(boosterId);
    if (!button) throw std::runtime_error("the booster is locked on this level");
    m_game.tap(*button);
    settle();
}
