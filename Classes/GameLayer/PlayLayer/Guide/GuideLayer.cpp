/*
 * Covers the play scene for one tutorial step: it dims the board around holes, types the text, and
 * points with a hand or an arrow. The constructor builds all of this from the step's settings.
 * Touches inside the touch area pass through to the board and others are held back, while the
 * tutorial object decides what follows a tap or a skip.
 */
#include "GameLayer/PlayLayer/Guide/GuideLayer.h"

#include <algorithm>
#include <array>

#include "GameLayer/Common/Buttons.h"
#include "GameLayer/Common/Motions.h"
#include "GameLayer/PlayLayer/Hud/HudMenu.h"
#include "GameLayer/PlayLayer/PlayLayer.h"
#include "ZTKit/Text/ZTLanguageHelper.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr std::array kStepsPointingAtTheExit{14, 15, 16};
constexpr int kPointedExitCell = 67;
// These steps take the arrow's place from their own highlight rectangle, not from the cell span
// that addShadow may fall back on, so their settings must include one.
constexpr std::array kStepsPointingAtTheHighlight{3, 44, 47, 48};

bool includes(const auto& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

/// The rectangle that two cells span.
Rect spanOf(const Rect& first, const Rect& second) {
    const Point low{std::min(first.minX(), second.minX()), std::min(first.minY(), second.minY())};
    return {low, {std::max(first.maxX(), second.maxX()) - low.x, std::max(first.maxY(), second.maxY()) - low.y}};
}

}  // namespace

GuideLayer::GuideLayer(GuideCfg step, PlayLayer& playLayer)
    : m_step(std::move(step)), m_pPlayLayer(&playLayer), m_touchArea(m_step.getTouchAbleArea().getRect()) {
    if (m_step.getShadow()) addShadow();
    typeInBubble(m_step.getContent(), m_step.getDialogPos().getPoint());
    addHand();
    addSkipButton();
    addFixedArrow();
    setTouchEnabled(true);
}

void GuideLayer::addShadow() {
    const BoardGeometry& board = m_pPlayLayer->geometry();
    Rect highlight = m_step.getHighLightArea().getRect();
    if (m_step.getHandStartIndex() != kNoCell && m_step.getHandEndIndex() != kNoCell) {
        const Rect cells =
            spanOf(board.getCellRect(m_step.getHandStartIndex()), board.getCellRect(m_step.getHandEndIndex()));
        // A right edge of 0 is taken to mean that the step gives no rectangle, so the two cells
        // are lit instead. The touch area below follows the cells in both cases.
        if (highlight.maxX() == 0) highlight = cells;
        // A finger on the very edge is over the next cell, and would make a swap that the step did not ask for.
        setTouchArea(Rect::around(cells.centre(), {cells.size.width - 1, cells.size.height - 1}));
    }

    std::vector<Rect> holes{highlight};
    if (m_step.getUseIndex())
        for (const int cell : m_step.getHighLightIndexArray()) holes.push_back(board.getCellRect(cell));
    dimAllBut(holes);
}

void GuideLayer::addHand() {
    // With only a start cell the hand rests there; with both cells it acts out the swipe.
    if (m_step.getHandStartIndex() == kNoCell) return;
    const Point start = m_pPlayLayer->geometry().getLocation(m_step.getHandStartIndex());
    Sprite* hand = placeOn(this, anchored(sprite("Guide/hand.png"), {0.42, 1}), start);
    if (m_step.getHandEndIndex() == kNoCell) return;

    hand->setOpacity(0);
    const Point end = m_pPlayLayer->geometry().getLocation(m_step.getHandEndIndex());
    // The jump back to the start happens while the hand is faded out, so only the forward movement
    // is seen. One round takes a second.
    hand->runAction(repeatForever(sequence(fadeIn(0.2f), moveTo(0.6f, end), fadeOut(0.2f), placeAt(start))));
}

void GuideLayer::addSkipButton() {
    Menu* menu = addHudMenu(*this);
    menu->setTouchPriority(kGuideTouchPriority - 1);
    MenuItem* skip = anchored(dimmedButton(ZTLanguageHelper::localizedPicture("Guide/btn_skip")), kAnchorTopRight);
    skip->setCallback([this] { onSkipMenuItemAction(); });
    placeOn(menu, skip, resPoint({1450, 1808}, {600, 817}, {600, 975}, {710, 1084}, {710, 1153.4719}));
}

void GuideLayer::addFixedArrow() {
    const BoardGeometry& board = m_pPlayLayer->geometry();
    Sprite* arrow = nullptr;
    if (includes(kStepsPointingAtTheExit, getID())) {
        arrow = addArrow(board.getLocation(kPointedExitCell), ArrowDirection::Down);
    } else if (includes(kStepsPointingAtTheHighlight, getID())) {
        const Rect highlight = m_step.getHighLightArea().getRect();
        arrow = addArrow({}, ArrowDirection::Up);
        // Set after creation because it needs the arrow's height: a highlight whose lower edge is
        // at 300 and an arrow 60 high give y = 260.
        arrow->setPosition({highlight.centre().x, highlight.minY() - arrow->getContentSize().height * 2 / 3});
    } else {
        return;
    }
    arrow->setScale(1.2f);
    arrow->runAction(nudge({0, -board.getCellSize() / 5}));
}

// The flag starts as false and is read only here, so setAnimated must be called before the layer
// has finished entering.
void GuideLayer::onEntryFinished() {
    if (m_animated) slideBubbleIn();
}

bool GuideLayer::onTouchBegan(const Touch& touch) {
    log("GuideLayer::onTouchBegan");
    // The shop that a booster with no stock opens lies over the step, and would otherwise never close.
    if (m_pPlayLayer->dialogs().hasModal()) return false;
    const bool inside = m_touchArea.contains(touch.location);
    // In a tap step, a tap during typing completes the text and the next one moves on. It must
    // fall inside the touch area unless the step ignores that area.
    if (m_step.getGuideContinueType() == kGuideContinueTap && (inside || m_step.getContinueIgnoreTouchArea())) {
        if (isTyping())
            finishTyping();
        else
            m_pPlayLayer->tutorial().nextGuide();
    }
    // True claims the touch and keeps it from the board; false lets it through. A tap inside can
    // therefore advance the tutorial and still reach the board.
    return !inside;
}

void GuideLayer::onSkipMenuItemAction() {
    m_pPlayLayer->tutorial().skipGuide();
}
