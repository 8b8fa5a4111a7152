/*
 * Copies pieces, gathers a puzzle piece's colours, maps pieces to collection goals, and codes
 * pieces and ice for saving.
 */
#include "Model/GameData/Board/DotInfo.h"

#include <algorithm>

DotInfo* DotInfo::copyADot() const {
    DotInfo* copy = create(m_type, m_index);
    copy->m_extType = m_extType;
    copy->m_chained = m_chained;
    copy->m_frozen = m_frozen;
    return copy;
}

bool DotInfo::activePuzzle(DotType colour, bool levelIsEnding) {
    // Each colour counts once, so a repeat returns false. The sixth different one completes the
    // piece and raises the flag below.
    if (!isColour(colour) || levelIsEnding || std::count(m_puzzleColours.begin(), m_puzzleColours.end(), colour) > 0)
        return false;
    m_puzzleColours.push_back(colour);
    if (isPuzzleActived()) m_justPuzzleActived = true;
    return true;
}

TargetType DotInfo::getCollectTargetType(DotType type) {
    // Stages 11, 12 and 13 all give 11; two-by-two and puzzle pieces lie past the range below and
    // give kNoTarget.
    if (isBalloon(type)) return kDotBalloon;
    return type >= kDotGreen && type <= kDotChihuo ? TargetType{type} : kNoTarget;
}

void DotInfo::encodeWithCoder(zentar::ZTCoder& coder) const {
    // Only these two values are coded; decoding leaves the cell, chain, cover and puzzle colours
    // as they were.
    coder.encodeIntForKey(m_type, "Type");
    coder.encodeIntForKey(m_extType, "ExtType");
}

void DotInfo::initWithCoder(const zentar::ZTCoder& coder) {
    m_type = static_cast<DotType>(coder.decodeIntForKey("Type"));
    m_extType = static_cast<DotExtType>(coder.decodeIntForKey("ExtType"));
}

void TerrainEffectInfo::encodeWithCoder(zentar::ZTCoder& coder) const {
    coder.encodeIntForKey(m_type, "Type");
}

void TerrainEffectInfo::initWithCoder(const zentar::ZTCoder& coder) {
    m_type = static_cast<TerrainEffectType>(coder.decodeIntForKey("Type"));
}
