/*
 * Sets up the board and goals of a level, then answers questions about them: which piece to drop
 * next, whether the goals are met, how near a lost game came and how good a trial move is. Both
 * ways of starting a level end in build, which resets the progress, fills two goal tables in step
 * and has BoardBuilder lay the pieces. The goal answers compare the two tables by goal type. A
 * trial runs on a copy with its own pieces and a shared read-only config.
 */
#include "Model/GameData/Board/GameData.h"

#include <algorithm>

#include "Model/GameData/Board/BoardBuilder.h"
#include "Model/GameData/Config/GameConfig.h"
#include "ZTKit/Data/ZTRandomHelper.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr float kWinningValue = 9999999;
constexpr float kProgressValue = 1000;
constexpr float kSpecialValue = 10;
constexpr float kRainbowValue = 25;
constexpr float kPairValue = 30;
/// With fewer moves than this left, a special is worth less: there may be no time to use it.
constexpr float kMovesToUseSpecials = 10;

// Out of moves, a player this close to the goals is offered the continue as nearly won.
constexpr double kCloseScoreShare = 0.7;
constexpr float kCloseKeysShareLeft = 0.4f;
constexpr float kCloseShareLeft = 0.3f;

bool rolls(int percent) {
    return ZTRandomHelper::randomInt(100) < percent;
}

}  // namespace

GameData::GameData() : m_cfg(std::make_shared<LevelCfg>()) {}

bool GameData::initWithLevel(int level) {
    if (auto cfg = GameConfig::sharedInstance().shareLevelCfg(level)) return build(level, std::move(cfg));
    return build(level, std::make_shared<LevelCfg>([level] {
                     LevelCfg cfg;
                     cfg.setLevel(level);
                     return cfg;
                 }()));
}

bool GameData::initWithCfg(std::shared_ptr<const LevelCfg> cfg) {
    // Read before the call, since cfg may already be moved from when the other argument is
    // evaluated.
    const int level = cfg->getLevel();
    return build(level, std::move(cfg));
}

bool GameData::build(int level, std::shared_ptr<const LevelCfg> cfg) {
    m_level = level;
    m_cfg = std::move(cfg);
    static_cast<PlayProgress&>(*this) = {.moves = m_cfg->getLimit()};
    m_targetCounts.clear();
    m_targetNeeds.clear();
    for (const TargetCfg& target : m_cfg->getTargets()) {
        m_targetCounts.add(target.type, 0);
        m_targetNeeds.add(target.type, target.need);
    }
    resetSlipArray();

    m_fault = BoardBuilder(*this).build();
    if (m_fault.empty()) return true;
    logWarning("level %d cannot be played: %s", getLevel(), m_fault.c_str());
    m_dots = {};
    m_spawnCells.clear();
    return false;
}

void GameData::setDot(int cell, DotInfo* dot) {
    // getDot gives out raw pointers, so releasing the old piece at once could leave a caller in
    // this frame with a dead one.
    if (m_dots[cell]) autorelease(m_dots[cell]);
    m_dots[cell] = dot;
}

const TerrainEffectInfo& GameData::getTerrainEffect(int cell) const {
    static const TerrainEffectInfo none = TerrainEffectInfo::create();
    return isCell(cell) ? m_ice[cell] : none;
}

// Counts cells, not pieces: a two-by-two piece that matches adds four.
int GameData::countDots(DotType type) const {
    return static_cast<int>(std::count_if(m_dots.begin(), m_dots.end(),
                                          [type](const DotInfo* dot) { return dot && dot->isMatched(type); }));
}

bool GameData::createPizzaFromCfg(int cell) const {
    return getTerrain(cellRightOf(cell)).canEnter() && getTerrain(cellBelow(cell)).canEnter() &&
           getTerrain(cellBeside(cell, 1, 1)).canEnter();
}

// Pieces on the board count as good as collected: with a need of 10, 7 collected and 2 on the
// board, one more is wanted; with 3 on the board, none is.
bool GameData::wantsAnother(DotType piece, LevelType onLevelsOfType) const {
    const auto need = m_cfg->getLevelType() == onLevelsOfType ? getTargetNeedsString(piece) : std::nullopt;
    return need && getTargetCountInteger(piece).value_or(0) + countDots(piece) < *need;
}

DotType GameData::randomDot(bool uniformOnly) const {
    const int itemLimit = m_cfg->getItemLimitCount();
    // Keys and crowns share one limit, and a limit of 0 turns them off. When neither is wanted,
    // the choice falls through to the steps below.
    if (!uniformOnly && itemLimit > 0 && countDots(kDotKey) + countDots(kDotCrown) < itemLimit &&
        rolls(m_cfg->getItemCreatedProbability())) {
        const bool wantsKey = wantsAnother(kDotKey, kLevelTypeKey);
        const bool wantsCrown = wantsAnother(kDotCrown, kLevelTypeKey);
        if (wantsKey && wantsCrown) return ZTRandomHelper::randomBool() ? kDotKey : kDotCrown;
        if (wantsKey || wantsCrown) return wantsKey ? kDotKey : kDotCrown;
    }
    const int blackLimit = m_cfg->getBlackLimitCount();
    if (!uniformOnly && blackLimit > 0 && countDots(kDotBlack) < blackLimit &&
        rolls(m_cfg->getBlackCreatedProbability()) && wantsAnother(kDotBlack, kLevelTypeCollect))
        return kDotBlack;
    return m_colours.empty() ? kDotGreen : ZTRandomHelper::randomElement(m_colours);
}

std::optional<int> GameData::getTargetCountInteger(TargetType type) const {
    const int* count = m_targetCounts.find(type);
    return count ? std::optional(*count) : std::nullopt;
}

std::optional<int> GameData::getTargetNeedsString(TargetType type) const {
    const int* need = m_targetNeeds.find(type);
    return need ? std::optional(*need) : std::nullopt;
}

void GameData::refreshTargetNeeds() {
    // With 2 collected and 3 on the board the need becomes 5, so this goal is met when no eater is
    // left.
    if (int* eaters = m_targetNeeds.find(kDotChihuo))
        *eaters = getTargetCountInteger(kDotChihuo).value_or(0) + countDots(kDotChihuo);
}

bool GameData::isFinish() const {
    // The score must pass the first star, not just equal it, on every type of level; only then do
    // the other goals count.
    if (score <= m_cfg->getOneStarScore()) return false;
    return m_cfg->getLevelType() == kLevelTypeScore ||
           std::all_of(m_targetNeeds.begin(), m_targetNeeds.end(), [this](const TargetTable::Entry& goal) {
               const auto& [type, need] = goal;
               const auto count = getTargetCountInteger(type);
               return type < kTargetScore || type > kLastTarget || (count && *count >= need);
           });
}

GameData::GoalSum GameData::sumOfGoals() const {
    GoalSum sum;
    for (const auto& [type, need] : m_targetNeeds) {
        if (type <= kTargetScore || type > kLastTarget) continue;
        sum.need += need;
        // Capped so that a surplus in one goal cannot hide a lack in another: needs of 10 and 10
        // with counts of 15 and 5 give 15 of 20, not 20 of 20.
        sum.count += std::min(getTargetCountInteger(type).value_or(0), need);
    }
    return sum;
}

ContinueAlertType GameData::getContinueType() const {
    const GoalSum all = sumOfGoals();
    const std::int64_t remaining = all.need - all.count;
    // With no need at all the share is 1, which avoids dividing by zero and fails the share tests
    // below.
    const float shareLeft = all.need > 0 ? static_cast<float>(remaining) / static_cast<float>(all.need) : 1;
    bool close = false;
    switch (m_cfg->getLevelType()) {
        case kLevelTypeScore: close = score > kCloseScoreShare * m_cfg->getOneStarScore(); break;
        // A single missing piece is close even when it is half of the need, as with 1 of 2.
        case kLevelTypeKey: close = remaining <= 1 || shareLeft < kCloseKeysShareLeft; break;
        case kLevelTypeCollect:
        case kLevelTypeIce: close = shareLeft < kCloseShareLeft; break;
    }
    return close ? kContinueAlertCloseToWin : kContinueAlertOutOfMoves;
}

GameData* GameData::getACopy() const {
    GameData* copy = create();
    copy->initWithGameData(*this);
    return copy;
}

void GameData::initWithGameData(const GameData& other) {
    static_cast<PlayProgress&>(*this) = other;
    m_level = other.m_level;
    m_cfg = other.m_cfg;
    m_ice = other.m_ice;
    m_targetCounts = other.m_targetCounts;
    m_targetNeeds = other.m_targetNeeds;
    m_colours = other.m_colours;
    m_spawnCells = other.m_spawnCells;
    m_checkOrders = other.m_checkOrders;
    m_weights = other.m_weights;
    resetSlipArray();

    for (int cell = 0; cell < kCellCount; ++cell) {
        const DotInfo* dot = other.getDot(cell);
        // The four cells of a two-by-two piece point to one object. Cells go upwards, so the copy
        // made at the anchor is ready when the other three are reached, and they share it;
        // otherwise the copy would hold four separate pieces.
        const bool copiedAtItsAnchor = dot && dot->isPizza() && isCell(dot->getIndex()) && dot->getIndex() < cell;
        m_dots[cell] = copiedAtItsAnchor ? getDot(dot->getIndex()) : dot ? dot->copyADot() : nullptr;
        if (dot && dot->isPuzzle()) m_dots[cell]->setActivedDotsForPuzzle(dot->getActivedDotsForPuzzle());
    }
}

float GameData::getCurrentTargetProgress() const {
    const GoalSum all =
        m_cfg->getLevelType() == kLevelTypeScore ? GoalSum{m_cfg->getOneStarScore(), score} : sumOfGoals();
    return all.count >= all.need ? 1 : static_cast<float>(all.count) / static_cast<float>(all.need);
}

float GameData::getCurrentEvaluateValue() const {
    const float progress = getCurrentTargetProgress();
    if (progress >= 1) return kWinningValue;

    const auto isSpecial = [this](int cell) { return getDot(cell) && getDot(cell)->isEffectDot(); };
    float specials = 0;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (!isSpecial(cell)) continue;
        specials += getDot(cell)->isMatched(kDotRainbow) ? kRainbowValue : kSpecialValue;
        // Looking only right and down counts each neighbouring pair once.
        specials += kPairValue * static_cast<float>(isSpecial(cellRightOf(cell)) + isSpecial(cellBelow(cell)));
    }
    // A rainbow beside a plain special gives 25 + 10 + 30 = 65; with 5 moves left that is halved
    // to 32.5, and from 10 moves on it counts in full.
    return kProgressValue * (progress - m_savedProgress) +
           specials * std::min(1.f, static_cast<float>(moves) / kMovesToUseSpecials);
}
