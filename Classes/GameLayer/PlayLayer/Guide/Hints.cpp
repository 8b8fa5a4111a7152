/*
 * A scheduled step adds up frame time, and once four idle seconds have passed, a search from a
 * random cell picks the dots to throb. Restarting clears the old wait and the running throbs
 * before it counts from zero.
 */
#include "GameLayer/PlayLayer/Guide/Hints.h"

#include "GameLayer/Common/Motions.h"
#include "GameLayer/PlayLayer/Dots/DotSprite.h"
#include "GameLayer/PlayLayer/PlayLayer.h"
#include "GameLayer/PlayLayer/Rules/GameDataManager.h"
#include "ZTKit/Data/ZTRandomHelper.h"

namespace {

constexpr std::string_view kWaitStep = "tips";
constexpr float kIdleSeconds = 4;

}  // namespace

void Hints::restart() {
    // This returns before stop(), so a wait that is already running keeps its time.
    if (!m_layer.touchGate().isOpen() || m_layer.boosters().isArmed()) return;
    stop();
    setFaDaiTime(0);
    m_layer.schedule(kWaitStep, [this](float dt) { updateForTips(dt); });
}

void Hints::updateForTips(float dt) {
    m_fFaDaiTime += dt;
    if (m_fFaDaiTime < kIdleSeconds) return;
    m_layer.unschedule(kWaitStep);
    showWhichIsAbleToSwap();
}

void Hints::stop() {
    m_layer.unschedule(kWaitStep);
    m_layer.dots().getDotSpriteDic().forEach([](int, DotSprite& dot) {
        if (!dot.hasActionWithTag(kActionTag)) return;
        dot.stopActionByTag(kActionTag);
        // A throb stopped halfway leaves the dot at an in-between size.
        dot.setScale(1);
    });
}

void Hints::showWhichIsAbleToSwap() {
    if (m_layer.tutorial().getGuide()) return;
    for (const int cell : findMove())
        if (DotSprite* dot = m_layer.dots().getDotSprite(cell)) dot->runAction(throb(1.2f, 0.9f), kActionTag);
}

std::vector<int> Hints::findMove() const {
    Cells cells;
    const int start = zentar::ZTRandomHelper::randomInt(kCellCount);
    // Starting at 5, the search tries 5 up to the last cell, then 4 down to 0, so no cell is tried
    // twice.
    for (int cell = start; cell < kCellCount; ++cell)
        if (m_layer.rules().checkIfDead(cell, false, &cells)) return cells;
    for (int cell = start - 1; cell >= 0; --cell)
        if (m_layer.rules().checkIfDead(cell, false, &cells)) return cells;
    return {};
}
