#include "tools/driver/LevelDriver.h"

#include <stdexcept>

#include "GameLayer/Alert/AlertBase.h"
#include "GameLayer/Common/ChooseItemButton.h"
#include "Model/GameData/Board/MatchFinder.h"

namespace {

constexpr float kLongestTurnSeconds = 60;

const AlertBase* topmostDialog(const engine::Node& scene) {
    const auto& children = scene.getChildren();
    for (auto child = children.rbegin(); child != children.rend() && (*child)->getZOrder() >= kAlertZOrder; ++child)
        if (const auto* dialog = dynamic_cast<const AlertBase*>(child->get())) return dialog;
    return nullptr;
}

}  // namespace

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
            const auto* dialog = topmostDialog(scene());
            return dialog ? dialog->isEnabled() : scene().touchGate().isOpen();
        },
        kLongestTurnSeconds);
}

void LevelDriver::tapCell(int cell) {
    m_game.tap(scene().geometry().getLocation(cell));
}

void LevelDriver::swap(BoardMove move) {
    const BoardGeometry& geometry = scene().geometry();
    m_game.drag(geometry.getLocation(move.from), geometry.getLocation(move.to));
}

std::optional<BoardMove> LevelDriver::findMove() const {
    const MatchFinder finder(board());
    for (int cell = 0; cell < kCellCount; ++cell)
        for (const int beside : {cellRightOf(cell), cellBelow(cell)})
            if (isCell(beside) && finder.isMove(cell, beside)) return BoardMove{cell, beside};
    return std::nullopt;
}

bool LevelDriver::playAMove() {
    const std::optional<BoardMove> move = findMove();
    if (move) swap(*move);
    return move && settle();
}

void LevelDriver::armBooster(int boosterId) {
    const ChooseItemButton* button = scene().boosters().getButton(boosterId);
    if (!button) throw std::runtime_error("the booster is locked on this level");
    m_game.tap(*button);
    settle();
}
