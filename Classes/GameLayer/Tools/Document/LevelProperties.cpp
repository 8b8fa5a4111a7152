/*
 * Turns a level's configuration into values the editor can change one by one, and derives from
 * them the goal and colour lists of the edited level. The constructor copies the plain numbers,
 * then loads the goals of the level's own type and sorts the dot list into chosen colours and a
 * count of random ones. The step methods move the type or a collect slot on to the next choice,
 * wrapping round at the end. getTargets and getColours build fresh lists on each call and change
 * nothing, so counts that they leave out stay stored.
 */
#include "GameLayer/Tools/Document/LevelProperties.h"

#include <algorithm>

namespace {

// The modulus in stepLevelType; it has to match the number of types that the switches below
// handle.
constexpr int kLevelTypeCount = 4;
constexpr int kDefaultScoreTarget = 1000;
/// A random colour is drawn from this one onwards.
constexpr DotType kFirstRandomColour = kDotYellow;

/// The colours, balloons, black dots and eaters, round and round.
TargetType kindAfter(TargetType kind) {
    switch (kind) {
        case kDotPurple: return kDotBalloon;
        case kDotBalloon: return kDotBlack;
        case kLastTarget: return kDotGreen;
        default: return kind + 1;
    }
}

}  // namespace

// The level type is set in this list because loadGoals, called from the body, switches on it.
LevelProperties::LevelProperties(const LevelCfg& level)
    : m_eLevelType(level.getLevelType()),
      m_nLimitType(level.getLimitType()),
      m_nLimitNum(level.getLimit()),
      m_nGuideID(level.getGuideID()),
      m_item{level.getItemLimitCount(), level.getItemCreatedProbability()},
      m_bExhausted(level.getExhaustedMovesOrTime() != 0),
      m_stars{{{level.getOneStarScore(), level.getOneStarCoins(), level.getOneStarLives()},
               {level.getTwoStarScore(), level.getTwoStarCoins(), level.getTwoStarLives()},
               {level.getThreeStarScore(), level.getThreeStarCoins(), level.getThreeStarLives()}}},
      m_black{level.getBlackLimitCount(), level.getBlackCreatedProbability()} {
    loadGoals(level);
    for (const DotType colour : level.getDotsList()) {
        // The colour's distance from green is its index, so green goes to 0 and purple to 5;
        // isColour keeps other dots from indexing the array. A colour listed twice sets the same
        // flag twice, whereas each random entry adds to the count.
        if (isColour(colour)) m_dotAble[colour - kDotGreen] = true;
        if (colour == kDotRandom) ++m_randomColours;
    }
}

void LevelProperties::loadGoals(const LevelCfg& level) {
    const auto need = [&level](TargetType type) { return level.getTargetNeed(type).value_or(0); };
    switch (m_eLevelType) {
        case kLevelTypeScore:
            // A score level that names no score target takes the score of its first star instead.
            m_nScoreTargetNum = level.getTargetNeed(kTargetScore).value_or(level.getOneStarScore());
            break;
        case kLevelTypeCollect: loadCollectGoals(level); break;
        case kLevelTypeIce:
            // The goal is counted from the terrain rather than read from the targets. Each
            // matching effect adds one whatever its thickness, so one single and two triple ices
            // make 3.
            for (const TerrainEffectCfg& ice : level.getTerrainEffect())
                m_nIceTargetNum += ice.getType() >= kTerrainEffectIce && ice.getType() <= kTerrainEffectTripleIce;
            break;
        case kLevelTypeKey:
            m_nKeyTargetNum = need(kDotKey);
            m_nCrownTargetNum = need(kDotCrown);
            break;
    }
}

void LevelProperties::loadCollectGoals(const LevelCfg& level) {
    std::size_t slot = 0;
    // Kinds are taken in ascending order and those with no need are skipped, so the goals fill the
    // slots from the front, four at most.
    for (TargetType kind = kDotGreen; kind <= kLastTarget && slot < m_collect.size(); ++kind)
        if (const int need = level.getTargetNeed(kind).value_or(0)) m_collect[slot++] = {kind, need};
    // A count typed into a spare slot of the same kind would replace a goal in the file.
    for (; slot < m_collect.size(); ++slot)
        if (sharesItsKind(slot)) stepCollectKind(slot);
}

void LevelProperties::stepLevelType() {
    m_eLevelType = static_cast<LevelType>((m_eLevelType + 1) % kLevelTypeCount);
}

void LevelProperties::stepCollectKind(std::size_t slot) {
    // Steps at least once, then on past kinds held elsewhere. From the default slots, stepping
    // slot 0 passes blue, yellow and brown and stops at red. The loop ends because four slots
    // cannot hold all the kinds.
    do {
        m_collect[slot].type = kindAfter(m_collect[slot].type);
    } while (sharesItsKind(slot));
}

bool LevelProperties::sharesItsKind(std::size_t slot) const {
    const auto isAlike = [kind = m_collect[slot].type](const TargetCfg& goal) { return goal.type == kind; };
    // The slot itself is among those counted, so only a count above one means that another slot
    // has its kind.
    return std::count_if(m_collect.begin(), m_collect.end(), isAlike) > 1;
}

void LevelProperties::fillEmptyGoal() {
    // An empty list means that every count of the current type is zero, so the values written
    // below replace no count.
    if (!getTargets().empty()) return;
    switch (m_eLevelType) {
        case kLevelTypeScore: m_nScoreTargetNum = kDefaultScoreTarget; break;
        case kLevelTypeCollect: m_collect[0] = {kDotGreen, 1}; break;
        case kLevelTypeIce: m_nIceTargetNum = 1; break;
        case kLevelTypeKey: m_nKeyTargetNum = 1; break;
    }
}

std::vector<TargetCfg> LevelProperties::getTargets() const {
    std::vector<TargetCfg> targets;
    switch (m_eLevelType) {
        case kLevelTypeScore: targets = {{kTargetScore, m_nScoreTargetNum}}; break;
        case kLevelTypeCollect: targets.assign(m_collect.begin(), m_collect.end()); break;
        case kLevelTypeIce: targets = {{kTargetIce, m_nIceTargetNum}}; break;
        case kLevelTypeKey: targets = {{kDotKey, m_nKeyTargetNum}, {kDotCrown, m_nCrownTargetNum}}; break;
    }
    // A key level with 3 keys and 0 crowns therefore gives a single target, and one with neither
    // gives none, which is what fillEmptyGoal looks for.
    std::erase_if(targets, [](const TargetCfg& target) { return target.need == 0; });
    return targets;
}

std::vector<DotType> LevelProperties::getColours() const {
    std::vector<DotType> colours;
    int freeColours = 0;
    for (int colour = kDotGreen; colour <= kDotPurple; ++colour) {
        // An unchosen green or blue is not counted as free, since random colours are drawn from
        // yellow onwards.
        if (m_dotAble[colour - kDotGreen])
            colours.push_back(static_cast<DotType>(colour));
        else if (colour >= kFirstRandomColour)
            ++freeColours;
    }
    // With yellow, brown and red chosen, only purple is free, so a count of 3 gives one random
    // entry. The stored count is not lowered, and unticking a colour makes room again.
    colours.insert(colours.end(), std::min(m_randomColours, freeColours), kDotRandom);
    return colours;
}
