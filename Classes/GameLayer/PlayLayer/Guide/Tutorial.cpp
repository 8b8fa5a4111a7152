/*
 * Configured steps are linked by id, and this code walks that chain, keeping one guide layer at a
 * time. prepare() decides whether the chain runs and gathers its cells; showGuide() puts up the
 * step that is due, and nextGuide() marks it finished and moves the id on. The tutorial flag drops
 * when the chain ends, repeats itself or is skipped.
 */
#include "GameLayer/PlayLayer/Guide/Tutorial.h"

#include "GameLayer/PlayLayer/Guide/GuideLayer.h"
#include "GameLayer/PlayLayer/PlayLayer.h"
#include "GameLayer/PlayLayer/PlayZOrder.h"
#include "GameLayer/PlayLayer/Rules/Turn/BoosterUse.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"

namespace {

const GuideCfg* stepWithId(int id) {
    return GameConfig::sharedInstance().getGuideCfg(id);
}

/// 0 when it is the last.
int successorOf(const GuideCfg& step) {
    return step.getNextGuide() != 0 ? step.getNextGuide() : step.getNextTurnGuide();
}

}  // namespace

void Tutorial::prepare() {
    const LevelCfg& cfg = m_layer.getLevelCfg();
    GameUser& player = gameUser();
    const auto marker = player.getGuideMarkerDic().find(cfg.getLevel());
    const bool wasSeen = marker != player.getGuideMarkerDic().end() && marker->second != 0;
    // Without the booster the level is not marked as seen, so its tutorial can still run in a
    // later game.
    const bool lacksItsBooster = cfg.getLevel() == stripe_tutorial::kLevel && !player.getPreItem2Checked();

    setWillShowGuideID(cfg.getGuideID());
    setGuide(!wasSeen && !lacksItsBooster);
    if (!m_bGuide) return;
    player.getGuideMarkerDic()[cfg.getLevel()] = 1;
    collectHighlightedCells();
}

void Tutorial::collectHighlightedCells() {
    std::set<int> visited;
    const GuideCfg* step = stepWithId(m_nWillShowGuideID);
    // The visited set stops a circular chain: 3, 4, 3 ends at the second 3.
    while (step && visited.insert(step->getID()).second) {
        m_pAvoidGuideArray.insert(step->getHighLightIndexArray().begin(), step->getHighLightIndexArray().end());
        step = successorOf(*step) != 0 ? stepWithId(successorOf(*step)) : nullptr;
    }
}

void Tutorial::showGuide() {
    removeGuideLayer();
    const GuideCfg* step = stepWithId(m_nWillShowGuideID);
    if (!step || m_finishedSteps.contains(step->getID())) {
        setGuide(false);
        return;
    }
    m_pGuideLayer = GuideLayer::create(*step, m_layer);
    // Only the step that opens the level's chain is animated.
    m_pGuideLayer->setAnimated(step->getID() == m_layer.getLevelCfg().getGuideID());
    m_layer.addChild(m_pGuideLayer, play_z::kGuide);
}

void Tutorial::nextGuide() {
    removeGuideLayer();
    const GuideCfg* step = stepWithId(m_nWillShowGuideID);
    if (!step) return;
    m_finishedSteps.insert(step->getID());
    if (successorOf(*step) == 0) {
        setGuide(false);
        return;
    }
    setWillShowGuideID(successorOf(*step));
    // A successor that comes from getNextTurnGuide() is merely stored as due and appears at a
    // later showGuide().
    if (step->getNextGuide() != 0) showGuide();
}

void Tutorial::endStepIfItAwaits(GuideContinueType deed) {
    const GuideCfg* step = stepWithId(m_nWillShowGuideID);
    if (m_bGuide && step && step->getGuideContinueType() == deed) nextGuide();
}

void Tutorial::skipGuide() {
    removeGuideLayer();
    setGuide(false);
    m_layer.hints().restart();
}

void Tutorial::removeGuideLayer() {
    if (m_pGuideLayer) std::exchange(m_pGuideLayer, nullptr)->removeFromParent();
}
