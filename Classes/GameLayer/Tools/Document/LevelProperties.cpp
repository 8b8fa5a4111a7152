#include "GameLayer/Tools/Document/LevelProperties.h"

#include <algorithm>

namespace {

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

LevelProperties::LevelProperties(const LevelCfg& level)
    : levelType(level.levelType),
      limitType(level.limitType),
      limitNum(level.limit),
      guideID(level.guideID),
      item(level.item),
      black(level.black),
      exhausted(level.exhaustedMovesOrTime != 0),
      stars(level.stars) {
    loadGoals(level);
    for (const DotType colour : level.dotsList) {
        if (isColour(colour)) dotAble[colour - kDotGreen] = true;
        if (colour == kDotRandom) ++randomColours;
    }
}

void LevelProperties::loadGoals(const LevelCfg& level) {
    const auto need = [&level](TargetType type) { return level.getTargetNeed(type).value_or(0); };
    switch (levelType) {
        case kLevelTypeScore:
            scoreTargetNum = level.getTargetNeed(kTargetScore).value_or(level.getOneStarScore());
            break;
        case kLevelTypeCollect: loadCollectGoals(level); break;
        case kLevelTypeIce:
            for (const TerrainEffectType ice : level.terrainEffect)
                iceTargetNum += ice >= kTerrainEffectIce && ice <= kTerrainEffectTripleIce;
            break;
        case kLevelTypeKey:
            keyTargetNum = need(kDotKey);
            crownTargetNum = need(kDotCrown);
            break;
    }
}

void LevelProperties::loadCollectGoals(const LevelCfg& level) {
    std::size_t slot = 0;
    for (TargetType kind = kDotGreen; kind <= kLastTarget && slot < collect.size(); ++kind)
        if (const int need = level.getTargetNeed(kind).value_or(0)) collect[slot++] = {kind, need};
    // A count typed into a spare slot of the same kind would replace a goal in the file.
    for (; slot < collect.size(); ++slot)
        if (sharesItsKind(slot)) stepCollectKind(slot);
}

void LevelProperties::stepLevelType() {
    levelType = static_cast<LevelType>((levelType + 1) % kLevelTypeCount);
}

void LevelProperties::stepCollectKind(std::size_t slot) {
    do {
        collect[slot].type = kindAfter(collect[slot].type);
    } while (sharesItsKind(slot));
}

bool LevelProperties::sharesItsKind(std::size_t slot) const {
    const auto isAlike = [kind = collect[slot].type](const TargetCfg& goal) { return goal.type == kind; };
    return std::count_if(collect.begin(), collect.end(), isAlike) > 1;
}

void LevelProperties::fillEmptyGoal() {
    if (!getTargets().empty()) return;
    switch (levelType) {
        case kLevelTypeScore: scoreTargetNum = kDefaultScoreTarget; break;
        case kLevelTypeCollect: collect[0] = {kDotGreen, 1}; break;
        case kLevelTypeIce: iceTargetNum = 1; break;
        case kLevelTypeKey: keyTargetNum = 1; break;
    }
}

std::vector<TargetCfg> LevelProperties::getTargets() const {
    std::vector<TargetCfg> targets;
    switch (levelType) {
        case kLevelTypeScore: targets = {{kTargetScore, scoreTargetNum}}; break;
        case kLevelTypeCollect: targets.assign(collect.begin(), collect.end()); break;
        case kLevelTypeIce: targets = {{kTargetIce, iceTargetNum}}; break;
        case kLevelTypeKey: targets = {{kDotKey, keyTargetNum}, {kDotCrown, crownTargetNum}}; break;
    }
    std::erase_if(targets, [](const TargetCfg& target) { return target.need == 0; });
    return targets;
}

std::vector<DotType> LevelProperties::getColours() const {
    std::vector<DotType> colours;
    int freeColours = 0;
    for (int colour = kDotGreen; colour <= kDotPurple; ++colour) {
        if (dotAble[colour - kDotGreen])
            colours.push_back(static_cast<DotType>(colour));
        else if (colour >= kFirstRandomColour)
            ++freeColours;
    }
    colours.insert(colours.end(), std::min(randomColours, freeColours), kDotRandom);
    return colours;
}
