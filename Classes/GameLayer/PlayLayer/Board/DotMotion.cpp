/*
 * Creates the dot sprites and animates them, keeping the sprite table in step with the model.
 * Swaps and bites count the sprites still under way and call the rules when the last one is done.
 * A fall is a scheduled step that runs until the registry is at rest. The shuffle instead waits
 * for a computed time before it calls back.
 */
#include "GameLayer/PlayLayer/Board/DotMotion.h"

#include <algorithm>

#include "GameLayer/Common/Motions.h"
#include "GameLayer/Common/Pictures.h"
#include "GameLayer/PlayLayer/Dots/DotSprite.h"
#include "GameLayer/PlayLayer/PlayLayer.h"
#include "GameLayer/PlayLayer/PlayZOrder.h"
#include "GameLayer/PlayLayer/Rules/GameDataManager.h"
#include "Model/GameData/Board/GameData.h"

using namespace engine;

namespace {

constexpr std::string_view kFallStep = "fall";

constexpr float kWaveSecondsPerCell = 0.05f;
constexpr float kWaveFadeSeconds = 0.15f;

// Special, chained and frozen dots keep their sprites through the shuffle, as do pieces that are
// not plain colours.
bool isRefreshable(const DotSprite& dot) {
    return isColour(dot.getType()) && dot.getExtType() == kDotExtNone && !dot.getChainned() &&
           dot.getFrozenLevel() == 0;
}

float waveDelay(int source, int cell) {
    return static_cast<float>(distanceBetween(source, cell)) * kWaveSecondsPerCell;
}

/// Until the wave has passed over the whole board.
float waveSeconds(int source) {
    float longest = 0;
    // Measured over all cells, not just the shuffled ones. If the farthest cell is 10 away, the
    // wave takes 10 * 0.05 + 0.15 = 0.65 seconds.
    for (int cell = 0; cell < kCellCount; ++cell) longest = std::max(longest, waveDelay(source, cell));
    return longest + kWaveFadeSeconds;
}

}  // namespace

void DotMotion::initDotSprites() {
    for (int cell = 0; cell < kCellCount; ++cell) {
        const DotInfo* dot = m_layer.getGameData().getDot(cell);
        // A two-by-two block is found in the model under each of its cells, but gets its one
        // sprite at the cell that matches its index. The other cells are then pointed at that
        // sprite.
        if (!dot || (dot->isPizza() && dot->getIndex() != cell)) continue;

        DotSprite* placed = placeSprite(cell);
        if (!dot->isPizza()) continue;
        placed->setPosition(m_layer.geometry().getPizzaLocation(cell));
        for (const int covered : DotInfo::getPizzaOccupys(cell)) m_layer.dots().getDotSpriteDic().set(covered, placed);
    }
}

DotSprite* DotMotion::addDotSprite(int cell) {
    // In the top row this is negative, which getLocation accepts: cell 3 gives -6, the place one
    // row above it.
    const int above = cell - kColumnCount;
    DotSprite* spawned = placeSprite(cell);
    spawned->setPosition(m_layer.geometry().getLocation(above));
    spawned->setVisible(false);
    spawned->setJustEnter(true);
    spawned->orderToMove(above, cell);
    return spawned;
}

DotSprite* DotMotion::placeSprite(int cell) {
    // The model must already hold a dot here, as the pointer is followed unchecked. An earlier
    // sprite loses its table entry but stays on the layer, which eatDots and showRefreshDots rely
    // on to animate it out.
    DotSprite* created = DotSprite::createWithType(*m_layer.getGameData().getDot(cell), m_layer);
    m_layer.dots().getDotSpriteDic().set(cell, created);
    return placeOn(&m_layer, created, m_layer.geometry().getLocation(cell), play_z::kDot);
}

void DotMotion::swapDots(int first, int second, bool forward) {
    CellSprites& placed = m_layer.dots().getDotSpriteDic();
    const auto send = [&](DotSprite& dot, int cell) {
        dot.swapTo(m_layer.geometry().getLocation(cell));
        dot.setIndex(cell);
        placed.set(cell, &dot);
    };
    // Both sprites are looked up before either is sent, because the first send overwrites the
    // other's entry. Both cells must be occupied.
    DotSprite& fromFirst = *placed.at(first);
    DotSprite& fromSecond = *placed.at(second);
    send(fromFirst, second);
    send(fromSecond, first);
    m_pSwapRecord = {.src = first, .des = second, .forward = forward, .spritesUnderWay = 2};
}

void DotMotion::swapCallback() {
    // The first arrival lowers the count from 2 to 1 and stops here; the second goes on.
    if (--m_pSwapRecord.spritesUnderWay > 0) return;
    if (m_pSwapRecord.forward)
        m_layer.rules().swapAniFinish(m_pSwapRecord.src, m_pSwapRecord.des);
    else
        m_layer.rules().dismiss();  // Finds nothing to clear, and so ends the turn.
}

void DotMotion::beginToFall() {
    if (m_bFalling) return;
    m_bFalling = true;
    m_layer.schedule(kFallStep, [this](float dt) { updateFall(dt); });
}

void DotMotion::updateFall(float dt) {
    GameData& board = m_layer.getGameData();
    m_layer.rules().newDots();
    board.resetSlipArray();
    for (const int cell : board.getCheckOrders())
        if (DotSprite* dot = m_layer.dots().getDotSprite(cell)) dot->moveToDes(dt);

    // Must come before the rest test, which fails as long as anything is parked.
    m_layer.clearing().releaseStrandedDots();
    if (!m_layer.dots().isAtRest()) return;
    // The step is stopped and the flag lowered before the rules run. If they start another fall,
    // beginToFall would otherwise return without scheduling it.
    m_layer.unschedule(kFallStep);
    m_bFalling = false;
    m_layer.rules().dismiss();
}

void DotMotion::eatDots(int from, int to) {
    // Fetched before placeSprite, which puts the eater into the same table entry.
    DotSprite* eaten = m_layer.dots().getDotSprite(to);
    DotSprite* eater = placeSprite(to);
    eater->setPosition(m_layer.geometry().getLocation(from));
    eater->setZOrder(play_z::kUnderDots);
    eater->setScale(0.5f);
    eater->setLocked(true);

    m_pEatingDots.push_back(eater);
    eater->runAction(sequence(moveTo(0.25f, m_layer.geometry().getLocation(to)), popIn(0.6f), call([this, eater] {
                                  eater->unLock();
                                  eater->resetZOrder();
                                  eatDotsCallback(*eater);
                              })));
    // The eaten sprite starts its own exit after 0.1 seconds, while the eater is still on its 0.25
    // second way.
    if (eaten) eaten->runAction(after(0.1f, [eaten] { eaten->beiChile(); }));
}

void DotMotion::eatDotsCallback(DotSprite& eater) {
    std::erase(m_pEatingDots, &eater);
    // Several bites can overlap, and the board must not fall until the list has emptied.
    if (m_pEatingDots.empty()) m_layer.rules().dotsFall();
}

void DotMotion::showRefreshDots(std::function<void()> then) {
    std::vector<int> cells;
    m_layer.dots().getDotSpriteDic().forEach([&](int cell, const DotSprite& dot) {
        if (isRefreshable(dot) && m_layer.getGameData().getDot(cell)) cells.push_back(cell);
    });
    if (cells.empty()) return then();

    // Cells were gathered in ascending order, so the old dots fade from the last one and the new
    // dots from the first.
    const int outFrom = cells.back();
    const int inFrom = cells.front();
    for (const int cell : cells) {
        // The old sprite must get its action before placeSprite replaces it in the table; it
        // removes itself from the layer after fading.
        m_layer.dots().getDotSprite(cell)->runAction(
            sequence(delay(waveDelay(outFrom, cell)), fadeOut(kWaveFadeSeconds), removeSelf()));
        DotSprite* recoloured = placeSprite(cell);
        recoloured->setOpacity(0);
        // New sprites wait out the whole first wave, then their own delay in the second.
        recoloured->runAction(
            sequence(delay(waveSeconds(outFrom) + waveDelay(inFrom, cell)), fadeIn(kWaveFadeSeconds)));
    }
    // One extra cell step lets the last fade finish first: two waves of 0.65 seconds give 1.35.
    m_layer.runAction(after(waveSeconds(outFrom) + waveSeconds(inFrom) + kWaveSecondsPerCell, std::move(then)));
}
