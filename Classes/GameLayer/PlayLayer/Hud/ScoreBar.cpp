/*
 * The shown score chases a target a little on each frame, and the three segments and their stars
 * are drawn from it. build() takes the limits from the level, lays out dark and lit bars over each
 * other, and schedules the chase. The lit bars only appear and grow; a star is lit once, when the
 * shown score reaches its limit.
 */
#include "GameLayer/PlayLayer/Hud/ScoreBar.h"

#include <algorithm>

#include "GameLayer/Common/Motions.h"
#include "GameLayer/PlayLayer/Effects/Burst.h"
#include "GameLayer/PlayLayer/PlayLayer.h"
#include "GameLayer/PlayLayer/PlayZOrder.h"
#include "GameSound.h"
#include "Model/GameData/Config/LevelCfg.h"
#include "ZTKit/Screen/ZTResValue.h"
#include "ZTKit/Screen/ZTWindowLength.h"
#include "engine/sprites/NineSliceSprite.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr int kFramesToFill = 300;
constexpr std::array kStarSounds{SoundEffect::StarCollect1, SoundEffect::StarCollect2, SoundEffect::StarCollect3};

void setLength(Node& bar, float length) {
    bar.setContentSize({length, bar.getContentSize().height});
}

Node* createBar(std::string_view frame, float length) {
    // The left anchor keeps the start of the bar in place while its length grows to the right.
    Node* bar = anchored(NineSliceSprite::createBar(frame, resNumber(7, 4, 5)), kAnchorLeft);
    setLength(*bar, length);
    return bar;
}

}  // namespace

void ScoreBar::build() {
    const LevelCfg& level = m_layer.getLevelCfg();
    // Each segment begins where the one before it ends, and the first begins at 0.
    m_segments[0].starScore = m_segments[1].fromScore = level.getOneStarScore();
    m_segments[1].starScore = m_segments[2].fromScore = level.getTwoStarScore();
    m_segments[2].starScore = level.getThreeStarScore();
    m_pStarBarLength = resNumber(1000, 434, 521);

    const float gap = resNumber(3, 2, 2);
    const float starWidth = sprite("PlayLayerUI/star2_off.png")->getContentSize().width;
    // Centres the whole row: three bars, three stars and five gaps, as the last star has no gap
    // after it.
    Point pen{(winSize().width - (m_pStarBarLength + 5 * gap + 3 * starWidth)) / 2,
              resNumber(1806, 827, 998, 1116, 1190.9812f)};
    for (std::size_t index = 0; index < m_segments.size(); ++index) {
        Segment& segment = m_segments[index];
        const float length = lengthOf(segment.starScore - segment.fromScore);
        placeOn(&m_layer, createBar("PlayLayerUI/star1_off.png", length), pen, play_z::kHudFront);
        // A reference to the member pointer, so the assignment below stores the lit bar for
        // updateProgress().
        Node*& lit = starBar(index);
        lit = placeOn(&m_layer, createBar("PlayLayerUI/star1_on.png", length), pen, play_z::kHudFront);
        lit->setVisible(false);
        segment.starPosition = pen + Point{length + gap + starWidth / 2, 0};
        placeOn(&m_layer, sprite("PlayLayerUI/star2_off.png"), segment.starPosition, play_z::kHudFront);
        pen.x += length + starWidth + 2 * gap;
    }
    m_layer.schedule("progress", [this](float) { updateProgress(); });
}

Node*& ScoreBar::starBar(std::size_t index) {
    return index == 0 ? m_pStarBar1 : index == 1 ? m_pStarBar2 : m_pStarBar3;
}

void ScoreBar::updateProgress() {
    // A target at or below the shown score changes nothing; the bar does not shrink.
    if (m_nShownScore >= m_nProgressTarget) return;
    // Stopping at the target keeps a star dark until the score has really earned it.
    const int step = std::max(m_segments.back().starScore / kFramesToFill, 1);
    m_nShownScore += std::min(step, m_nProgressTarget - m_nShownScore);

    for (std::size_t index = 0; index < m_segments.size(); ++index) {
        const Segment& segment = m_segments[index];
        // At exactly its starting score a segment stays hidden, as it has no points yet. With
        // limits of 1000 and 2000, a shown score of 1500 fills the first segment and gives the
        // second the length for 500.
        if (m_nShownScore > segment.fromScore) {
            starBar(index)->setVisible(true);
            setLength(*starBar(index), lengthOf(std::min(m_nShownScore, segment.starScore) - segment.fromScore));
        }
        if (m_nShownScore >= segment.starScore && !segment.starIsLit) lightStar(index);
    }
}

void ScoreBar::lightStar(std::size_t index) {
    Segment& segment = m_segments[index];
    // The flag stops later frames from adding the star, the burst and the sound again.
    segment.starIsLit = true;
    Sprite* star = placeOn(&m_layer, sprite("PlayLayerUI/star2_on.png"), segment.starPosition, play_z::kHudFront);
    star->setScale(0.1f);
    star->runAction(popIn(0.4f));
    addBurst(m_layer, "PlayLayer/smallstarexplosion.plist", segment.starPosition, play_z::kHud);
    gameSound().playEffect(kStarSounds[index]);
}

float ScoreBar::lengthOf(int points) const {
    const int fullScore = m_segments.back().starScore;
    // With a full length of 1000 and a top score of 2500, 500 points make 200. A top score of 0
    // gives each segment a third and avoids dividing by zero.
    const float share = fullScore > 0 ? static_cast<float>(points) / static_cast<float>(fullScore) : 1.f / 3;
    // The lower bound keeps a bar visible when it stands for very few points.
    return std::max(m_pStarBarLength * share, zentar::byWindowHeight(10));
}
