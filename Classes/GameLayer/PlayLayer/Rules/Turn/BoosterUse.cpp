/*
 * Carries the effect of each booster onto the board. The boosters chosen beforehand change the
 * moves or a single dot. One used in play enters through `useItem`, which checks it, marks the
 * turn as running, starts the effect and then takes payment. Bomb, rocket and same-colour hit the
 * board and start the fall at once; the crayon just shows its animation, and `strikeWithCrayon`
 * does the rest when that has ended.
 */
#include "GameLayer/PlayLayer/Rules/Turn/BoosterUse.h"

#include "GameLayer/PlayLayer/Rules/RuleSet.h"
#include "GameSound.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Data/ZTRandomHelper.h"
#include "ZTKit/Platform/ZTUmengHelper.h"

using namespace zentar;

namespace {

constexpr int kExtraMoves = 5;
// Divides the configured price, so that analytics get the worth of a single use: a price of 30 is
// reported as 10.
constexpr float kBoostersInAPurchase = 3;

}  // namespace

void BoosterUse::doPreItem1() {
    board().setMoves(board().getMoves() + kExtraMoves);
    view().refreshUI();
    view().showExtraMoves();
}

void BoosterUse::doPreItem2(int cell) {
    if (DotInfo* dot = dotAt(cell)) {
        dot->setExtType(chooseStripe(cell));
        sprite(cell).fadeToExtType(dot->getExtType());
    }
    gameUser().setPreItem2Checked(false);
}

DotExtType BoosterUse::chooseStripe(int cell) const {
    // Drawn before the tutorial is checked, so that every call takes one draw. With a guide
    // showing on level 16, cell 46 then gets a row and cell 49 a column, whatever was drawn.
    const auto drawn = static_cast<DotExtType>(ZTRandomHelper::randomIntBetween(kDotExtColumn, kDotExtBomb));
    if (!view().getGuide() || gameUser().getPlayingLevel() != stripe_tutorial::kLevel) return drawn;
    if (cell == stripe_tutorial::kRowStripeCell) return kDotExtRow;
    return cell == stripe_tutorial::kColumnStripeCell ? kDotExtColumn : drawn;
}

void BoosterUse::doPreItem3(int cell) {
    if (!dotAt(cell)) return;
    dotAt(cell)->setType(kDotRainbow);
    sprite(cell).fadeToType(kDotRainbow);
}

bool BoosterUse::useItem(int cell, int boosterId) {
    if (isTurnRunning() || !dotAt(cell) || !dotAt(cell)->canBeItemUsed()) return false;
    view().nextGuideAfter(GuideDeed::UseItem);
    if (!canTake(cell, boosterId)) return false;

    // Set before the effect, because the crayon returns with its animation still to play, and a
    // second booster must be refused meanwhile.
    setTurnRunning(true);
    view().stopTouch();
    board().setEatedPerRound(true);
    // Read now, since the hits below may take the dot off its cell.
    const DotType type = dotAt(cell)->getType();
    switch (boosterId) {
        case kBoosterCrayon: view().showPencilEffect(cell); break;
        case kBoosterBomb: useBomb(cell, type); break;
        case kBoosterRocket: useRocket(cell, type); break;
        // `canTake` has let no id through to here but that of the same-colour booster.
        default: useSameColour(cell, type); break;
    }
    payFor(boosterId);
    if (boosterId != kBoosterCrayon) view().refreshUI();
    return true;
}

bool BoosterUse::canTake(int cell, int boosterId) const {
    switch (boosterId) {
        case kBoosterCrayon:
        case kBoosterBomb:
        case kBoosterRocket: return view().getDotView(cell) && !sprite(cell).isLocked();
        case kBoosterSameColor: return isColour(dotAt(cell)->getType());
        default: return false;
    }
}

void BoosterUse::strikeWithCrayon(int cell) {
    // The cell may hold no dot by now. The fall starts even so, or the turn would not go on.
    if (const DotInfo* dot = dotAt(cell)) {
        if (!dot->isFrozen()) playSound(SoundEffect::Match1);
        rules().hits.dotRemove(cell, Hit::direct(dot->getType(), base_score::kCrayon));
    }
    rules().gravity.dotsFall();
    view().refreshUI();
}

void BoosterUse::useBomb(int cell, DotType type) {
    view().showBoomEffect(cell);
    rules().hits.dotRemove(cell, Hit::direct(type, base_score::kBlast));
    ClearedDots cleared;
    rules().blasts.remove3x3(type, cell, &cleared);
    hitNeighboursOf(cleared, type);
    rules().gravity.dotsFall();
}

void BoosterUse::useRocket(int cell, DotType type) {
    view().showDotEffect(cell, type, kDotExtRow);
    view().showDotEffect(cell, type, kDotExtColumn);
    // Both beams add to one list, so the obstacles beside them are hit after both have passed.
    ClearedDots cleared;
    rules().blasts.removeOneColumn(type, cell, &cleared);
    rules().blasts.removeOneRow(type, cell, &cleared);
    hitNeighboursOf(cleared, type);
    view().showRocketEffect(cell);
    rules().gravity.dotsFall();
}

void BoosterUse::useSameColour(int cell, DotType type) {
    const Hit hit = Hit::direct(type, base_score::kRainbow);
    rules().hits.dotRemove(cell, hit);
    playSound(SoundEffect::ClearOneColor);
    rules().hits.removeColour(hit);
    rules().gravity.dotsFall();
}

/// Unlike the blast of a special, that of a booster breaks the obstacles beside it, the eaters excepted.
void BoosterUse::hitNeighboursOf(const ClearedDots& cleared, DotType type) {
    for (const ClearedDot& dot : cleared)
        rules().hits.activeRoundRemove(dot.cell, dot.type, Hit::ofMatch(type, base_score::kNeighbour), false);
}

void BoosterUse::payFor(int boosterId) {
    gameUser().addItemCount(boosterId, -1);
    // During a guide the booster is still taken and saved, but its use counts for no mission.
    if (!view().getGuide()) {
        countForMission(ActivityTaskTypeUseBoosters);
        view().showActivityTips({ActivityTaskTypeUseBoosters});
    }
    DataSource::saveDataSource();
    if (const Booster* booster = GameConfig::sharedInstance().getBooster(boosterId))
        ZTUmengHelper::use(boosterAnalyticsName(boosterId),
                           static_cast<float>(booster->getPrice()) / kBoostersInAPurchase, 1);
}
