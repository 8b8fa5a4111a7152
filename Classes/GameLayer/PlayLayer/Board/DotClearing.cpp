/*
 * Clears a dot's sprite at once or locks it and parks it in the disappearing table until an effect
 * arrives. Parked sprites keep the board from resting, so the fall step calls the release of
 * stranded ones in each frame.
 */
#include "GameLayer/PlayLayer/Board/DotClearing.h"

#include "GameLayer/PlayLayer/Dots/DotSprite.h"
#include "GameLayer/PlayLayer/PlayLayer.h"

namespace {

bool goesWithItsNeighbour(DotType type) {
    // Relies on the order of the enum: a type inserted between these two would be cleared along
    // with its neighbour.
    return type >= kDotBalloon && type <= kDotBlack;
}

}  // namespace

void DotClearing::DotSpriteDis(int cell, bool now) {
    CellSprites& placed = m_layer.dots().getDotSpriteDic();
    DotSprite* dot = placed.at(cell);
    if (!dot) return;

    // Asked first: a piece that is hit at once has dropped to its next stage by the time the hit returns.
    const bool losesOnlyAStage = dot->notRemoveFromDicDirectly();
    clear(*dot, cell, now);
    // A piece that merely drops a stage keeps its place in the table, even while it is parked.
    if (!losesOnlyAStage) placed.forget(*dot);
}

void DotClearing::RainbowDotDis(int cell, DotType colour, bool now) {
    DotSprite* dot = m_layer.dots().getDotSprite(cell);
    if (!dot) return;
    // The colour is set before the type is tested, so a dot that is not a rainbow receives it too,
    // but is not cleared here.
    dot->setDisappearSrcType(colour);
    if (dot->getType() != kDotRainbow) return;
    clear(*dot, cell, now);
    m_layer.dots().getDotSpriteDic().remove(cell);
}

void DotClearing::clear(DotSprite& dot, int cell, bool now) {
    if (now) return dot.disappear();
    dot.setLocked(true);
    m_layer.dots().getDisappearingDotsDic().set(cell, &dot);
}

void DotClearing::WaitingDotSpriteDis(int cell) {
    const CellSprites& parked = m_layer.dots().getDisappearingDotsDic();
    DotSprite* reached = parked.at(cell);
    if (!reached) return;
    reached->disappear();
    for (const int beside : {cellAbove(cell), cellBelow(cell), cellRightOf(cell), cellLeftOf(cell)})
        if (DotSprite* dot = parked.at(beside); dot && goesWithItsNeighbour(dot->getType())) dot->disappear();
}

void DotClearing::releaseStrandedDots() {
    const CellSprites& parked = m_layer.dots().getDisappearingDotsDic();
    // While an effect may still arrive, parked sprites wait for it. Without this release
    // afterwards, those left over would keep the fall running for good.
    if (parked.empty() || isEffectToCome()) return;
    parked.forEach([](int, DotSprite& dot) {
        if (!dot.getDisappearing()) dot.disappear();
    });
}

bool DotClearing::isEffectToCome() const {
    // A special that is on its way out may have yet to fire.
    bool specialIsGoing = false;
    m_layer.dots().getDisappearingDotsDic().forEach([&](int, const DotSprite& dot) {
        specialIsGoing |= dot.getDisappearing() && (dot.getType() == kDotRainbow || dot.getExtType() != kDotExtNone);
    });
    return specialIsGoing || m_layer.effects().isFrontTravelling();
}
