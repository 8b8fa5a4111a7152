/*
 * Shows the day's points as a fill that lengthens frame by frame. The constructor lays out the
 * track, the empty fill and the chest buttons, then schedules updateProgress. setPoints merely
 * stores a number, which the next scheduled call picks up. Chests and fill both take their place
 * from widthFor, so they share one scale.
 */
#include "GameLayer/Alert/Missions/ActivityPointsBar.h"

#include "GameLayer/Alert/Missions/MissionLayout.h"
#include "GameLayer/Common/Buttons.h"
#include "GameLayer/Common/Motions.h"
#include "engine/sprites/NineSliceSprite.h"

using namespace engine;
using zentar::byWindowHeight;

namespace {

constexpr float kFullPoints = 100;
constexpr float kGrowthPerFrame = 5;
/// The last chest stands back from the bar's end.
constexpr std::array<float, kActivityBoxPoints.size()> kChestAnchorX{0.5f, 0.5f, 0.8f};

}  // namespace

ActivityPointsBar::ActivityPointsBar(const Dialog& dialog, const std::function<void(int)>& chestPressed) {
    setCascadeOpacityEnabled(true);
    const Point centre = dialog.centredAt(1305);
    placeOn(this, sprite("ActivityAlert/progressback.png"), centre);
    pointsBar = anchored(NineSliceSprite::createBar("ActivityAlert/time1.png", dialog.scaled(30)), kAnchorLeft);
    // Read before the fill is emptied below, as later widths are shares of it.
    m_fullBar = pointsBar->getContentSize();
    const Point start = centre - Point{m_fullBar.width / 2, 0};
    placeOn(this, pointsBar, start)->setContentSize({0, m_fullBar.height});
    pointsBar->setVisible(false);

    for (int i = 0; i < std::ssize(kActivityBoxPoints); ++i) {
        MenuItem* chest = chestButtons[i] =
            anchored(tintedButton(format("ActivityAlert/box%d.png", i + 1)), {kChestAnchorX[i], 0.5f});
        // The function is captured by copy, since the reference may not outlive the constructor.
        chest->setCallback([chestPressed, i] { chestPressed(i + 1); });
        placeOn(dialog.getMenu(), chest, start + Point{widthFor(kActivityBoxPoints[i]), 0});
        placeOn(this, numberLabel(kActivityBoxPoints[i], "ActivityBoxProgressFont"),
                {chest->boundingBox().centre().x, dialog.scaled(1216)});
        chestMarks[i] = centreOn(chest, sprite("ActivityAlert/get.png"), 1);
        chestMarks[i]->setVisible(false);
    }
    schedule("updateProgress", [this](float) { updateProgress(); });
}

// 60 points give 0.6 of the full width; 130 points give no more than the whole.
float ActivityPointsBar::widthFor(int points) const {
    return m_fullBar.width * std::min(1.f, static_cast<float>(points) / kFullPoints);
}

void ActivityPointsBar::updateProgress() {
    const float grown = pointsBar->getContentSize().width + byWindowHeight(kGrowthPerFrame);
    // The minimum is applied last, so the first points show a stub at once, while 0 points empty
    // the bar.
    const float width = shownPoints > 0 ? std::max(narrowestBar(), std::min(grown, widthFor(shownPoints))) : 0;
    pointsBar->setContentSize({width, m_fullBar.height});
    pointsBar->setVisible(width > 0);

    for (std::size_t i = 0; i < chestMarks.size(); ++i) {
        Node* mark = chestMarks[i];
        const bool reached = shownPoints >= kActivityBoxPoints[i] && width >= widthFor(kActivityBoxPoints[i]);
        // The pop starts on the frame that turns the mark visible and isn't restarted on later
        // ones.
        if (reached && !mark->isVisible()) {
            mark->setScale(0.1f);
            mark->runAction(popIn(0.5f));
        }
        mark->setVisible(reached);
    }
}
