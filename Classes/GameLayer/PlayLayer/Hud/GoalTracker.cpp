/*
 * Collected pieces are turned into flights from their cell to the icon of their goal, and the
 * panel counts them on arrival. Each effect looks up its goal, works out the flight time from the
 * distance, and uses that same time for the flying sprite, the icon's welcome and the delayed
 * count. The two callbacks meet in countTo(), which updates the label and ticks a goal that is
 * met. initTarget() has to run before anything else, since it creates the panel.
 */
#include "GameLayer/PlayLayer/Hud/GoalTracker.h"

#include <algorithm>

#include "GameLayer/Common/Motions.h"
#include "GameLayer/Common/Pictures.h"
#include "GameLayer/PlayLayer/Dots/DotSprite.h"
#include "GameLayer/PlayLayer/PlayLayer.h"
#include "GameLayer/PlayLayer/PlayZOrder.h"
#include "Model/GameData/Board/GameData.h"
#include "ZTKit/Data/ZTRandomHelper.h"
#include "ZTKit/Screen/ZTResValue.h"
#include "ZTKit/Text/ZTLabelSpriteFrame.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr int kBounceTag = 9998;
// About 1.33 seconds for a flight as long as the window is high.
constexpr float kSecondsPerWindowHeight = 0.0013f * 1024;
constexpr std::string_view kIceFrame = "GameRes/ice3.png";

Action bounce() {
    return pop(0.2f, 1.4f);
}

/// The icon bounces and glows when the piece lands; pieces that land meanwhile share the one bounce.
void welcome(Node& icon, std::string_view glowFrame, float wait) {
    if (icon.hasActionWithTag(kBounceTag)) return;
    icon.runAction(sequence(delay(wait), bounce()), kBounceTag);
    // The glow sits behind the icon and stays hidden until the piece arrives, then swells, fades
    // and removes itself.
    Sprite* glow = centreOn(&icon, sprite(glowFrame), -1);
    glow->setVisible(false);
    glow->runAction(sequence(delay(wait), show(), spawn(scaleTo(0.4f, 1.8f), fadeOut(0.4f)), removeSelf()));
}

}  // namespace

void GoalTracker::initTarget() {
    m_panel.emplace(m_layer, m_layer.getLevelCfg(),
                    GoalPanel::Layout{.centreX = winSize().width / 2,
                                      .iconY = resNumber(1988, 926, 1102, 1242, 1328),
                                      .labelY = resNumber(1908, 888, 1056, 1186, 1272),
                                      .step = resNumber(275, 113, 136)});
}

void GoalTracker::refresh() {
    for (Item& item : m_panel->getItems()) {
        // The score is shown straight from the model even after its goal is ticked. Other goals
        // are shown again with their present count, so that only a changed need becomes visible.
        if (item.target == kTargetScore)
            m_panel->show(item, m_layer.getGameData().getScore(), item.need);
        else if (!item.ticked)
            m_panel->show(item, item.count, needOf(item));
    }
}

void GoalTracker::showDotCollectEffect(int cell, DotType type) {
    Item* item = m_panel->find(DotInfo::getCollectTargetType(type));
    // Random and rainbow dots fly nowhere, even if their type maps to a goal of the level.
    if (!item || type == kDotRandom || type == kDotRainbow) return;

    // A balloon floats away by itself, and its goal glows red.
    const bool isBalloon = item->target == kDotBalloon;
    const std::string frame = DotSprite::frameNameOf(isBalloon ? kDotRed : type);
    if (!isBalloon) {
        Sprite* copy = launch(frame, cell, *item);
        copy->setScale(0.4f);
        copy->setOpacity(229);
    }
    // A balloon launches no copy, but its count still waits as long as a flight from its cell
    // would take.
    const float seconds = flightSeconds(cell, *item);
    welcome(iconOf(*item), frame, seconds);
    // The item is held by pointer until the landing, so initTarget(), which replaces the panel,
    // must not run in the meantime. The action belongs to the layer because the flying sprite
    // removes itself.
    m_layer.runAction(after(seconds, [this, item] { showDotCollectCallback(*item); }));
}

void GoalTracker::showIceCollectEffect(int cell) {
    Item* item = m_panel->find(kTargetIce);
    if (!item) return;

    const float seconds = flightSeconds(cell, *item);
    const auto degreesPerSecond = static_cast<float>(ZTRandomHelper::randomIntBetween(3600, 4400));
    Sprite* splinter = launch(kIceFrame, cell, *item);
    splinter->setScale(0.3f);
    splinter->setOpacity(178);
    // The turn grows with the flight time, so the spin is equally fast at any distance: 4000
    // degrees per second over half a second makes 2000 degrees.
    splinter->runAction(rotateBy(seconds, degreesPerSecond * seconds));
    welcome(iconOf(*item), kIceFrame, seconds);
    m_layer.runAction(after(seconds, [this, item] { showIceCollectCallback(*item); }));
}

float GoalTracker::flightSeconds(int cell, const Item& item) const {
    const float distance = m_layer.geometry().getLocation(cell).distanceTo(iconOf(item).getPosition());
    // A distance of half the window's height takes about 0.67 seconds.
    return distance / winSize().height * kSecondsPerWindowHeight;
}

Sprite* GoalTracker::launch(std::string_view frame, int cell, const Item& item) {
    Sprite* piece = placeOn(&m_layer, sprite(frame), m_layer.geometry().getLocation(cell), play_z::kFlying);
    const Action flight = moveTo(flightSeconds(cell, item), iconOf(item).getPosition());
    // The easing changes the pace but not the duration, so the piece still lands when the count is
    // due.
    piece->runAction(sequence(ease(Ease::ExponentialIn, flight), removeSelf()));
    return piece;
}

void GoalTracker::showDotCollectCallback(Item& item) {
    countTo(item, item.count + 1);
}

void GoalTracker::showIceCollectCallback(Item& item) {
    // Breaks that are shown late may each look like a cell's last, so the model has the last word.
    const auto broken = m_layer.getGameData().getTargetCountInteger(kTargetIce);
    // With 4 shown and 4 broken in the model the label stays at 4; with 7 broken, or no figure at
    // all, it goes to 5.
    countTo(item, std::min(item.count + 1, broken.value_or(item.count + 1)));
}

void GoalTracker::countTo(Item& item, int count) {
    // Pieces that land after the goal is ticked are not counted.
    if (item.ticked) return;
    m_panel->show(item, count, needOf(item));
    m_panel->getTargetLabels().at(item.target)->runAction(bounce());
    // Nothing here assigns the item's count or need; the test reads them as show() leaves them.
    if (item.count >= item.need) m_panel->tick(item);
}

Sprite& GoalTracker::iconOf(const Item& item) const {
    return *m_panel->getTargetIcons().at(item.target);
}

int GoalTracker::needOf(const Item& item) const {
    // The model's need takes precedence, and the item's own serves when the model has none.
    return m_layer.getGameData().getTargetNeedsString(item.target).value_or(item.need);
}
