/*
 * Shows the daily missions in a table, with the points they have earned, the chests and a
 * countdown to midnight. The table asks this dialog for its rows, and a row that pays out its
 * reward calls back through getReward(), which updates the points without rebuilding the table. A
 * scheduled tick renews the countdown and, when the day has changed, the missions and the rows
 * too. Tapping an earned chest pushes the dialog that opens it.
 */
#include "GameLayer/Alert/Missions/ActivityAlert.h"

#include "GameLayer/Alert/Missions/ActivityOpenBoxAlert.h"
#include "GameLayer/Alert/Missions/ActivityPointsBar.h"
#include "GameLayer/Alert/Missions/ActivityTaskItem.h"
#include "GameLayer/Alert/Missions/MissionLayout.h"
#include "GameLayer/Common/Buttons.h"
#include "GameLayer/Common/ClockText.h"
#include "GameLayer/Common/GameNotifications.h"
#include "GameLayer/Common/MapHost.h"
#include "Model/GameData/Player/DataSource.h"
#include "Model/GameData/Player/LocalTime.h"
#include "engine/services/NotificationCenter.h"
#include "engine_extension/Utilities/AutoCenterNode.h"

using namespace engine;
using namespace zentar;

namespace {

// The index is the table row, so the order here is the order on screen, and the length is the
// number of rows.
constexpr std::array kKindOfRow{ActivityTaskTypeEarnStars, ActivityTaskTypeCollectColor, ActivityTaskTypeUseBoosters,
                                ActivityTaskTypeWatchVideos, ActivityTaskTypePlayLevels};

// Today's start plus 36 hours lies around noon tomorrow, and the start of that day is the coming
// midnight. At 22:00 the result is 7200.
double secondsToMidnight() {
    // From noon, so that a day of 23 or 25 hours still leads to the next one.
    const ZTDate noonTomorrow = ZTDate::createWithSinceDate(ZTDate::now().startOfDay(), 1.5 * kSecondsPerDay);
    return noonTomorrow.startOfDay().getSecondsSince1970() - localNow();
}

}  // namespace

ActivityAlert::ActivityAlert()
    : Dialog(18, {"Alert/ActivityAlert", "Font/ActivityTimeFont", "Font/ActivityBoxProgressFont",
                  "Font/ActivityBonusFont", "Font/ActivityProgressFont", "Font/CurrentActivityNumFont"}),
      lastCheckTime(localNow()) {}

bool ActivityAlert::createView() {
    if (!AlertBase::createView()) return false;
    // The missions must be those of today before addTable() creates rows from them.
    gameUser().refreshTodayActivityTasks();
    addCloseButton(tintedButton("ActivityAlert/btn_close.png"), at(1239, 1589));
    place(localizedSprite("ActivityAlert/title"), centredAt(1609));
    place(localizedSprite("ActivityAlert/activitydes"), centredAt(1462));
    m_pointsMeter = addChild(make<ActivityPointsBar>(*this, [this](int chest) { onBoxMenuItemAction(chest); }));
    addTable();

    countdownLabel = anchored(numberLabel(clockText(0), "ActivityTimeFont"), kAnchorLeft);
    placeRow({localizedSprite("ActivityAlert/refreshtime_text"), countdownLabel}, centredAt(145), byWindowHeight(15));
    m_pointsCaption = addChild(localizedSprite("ActivityAlert/current_activity_text"));
    pointsLabel = addChild(numberLabel("", "CurrentActivityNumFont"));
    // Fills in the points, for which the meter, the caption and the label must all exist by now.
    refreshWithoutContent();
    schedule("updateForTime", [this](float) { updateForTime(); });
    return true;
}

void ActivityAlert::addTable() {
    const Size size{scaled(1113), scaled(843)};
    const Point centre = centredAt(666);
    // Both edge pictures stand one point outside the table on their anchored side and reach
    // inwards, as the sign of the vertical scale turns each towards the middle.
    taskTable = place(DialogRow::createTable(size, *this, "ActivityAlert/activitytaskback.png", scaled(10)), centre);

    // The rows fade out towards both ends; the upper edge is the lower one upside down.
    for (const float side : {-1.f, 1.f})
        place(anchored(sprite("ActivityAlert/edge.png"), kAnchorBottom),
              centre + Point{0, side * (size.height / 2 + 1)})
            ->setScaleY(-side * 0.3f);
}

int ActivityAlert::tableLayerNumberOfRows(ZTTableLayer&) {
    return std::ssize(kKindOfRow);
}

ZTTableLayerCell* ActivityAlert::tableLayerCellForRow(ZTTableLayer&, int row) {
    const ActivityTaskInfo* mission = gameUser().getCurrentActivityTask(kKindOfRow.at(row));
    if (!mission) return nullptr;
    return make<ActivityTaskItem>(*this, row, *mission->getCfg(), isFirstShow, *this);
}

void ActivityAlert::showActionDone() {
    // Rows that the table asks for from now on are told that this is no longer the first showing.
    isFirstShow = false;
    Dialog::showActionDone();
}

void ActivityAlert::refreshWithoutContent() {
    const int points = gameUser().getCurrentActivity();
    m_pointsMeter->setPoints(points);
    pointsLabel->setString(std::to_string(points));
    // The row is centred anew each time, because the width of the number changes with its digits.
    centreRow({m_pointsCaption, pointsLabel}, centredAt(1101) + Point{0, m_pointsCaption->getContentSize().height / 2},
              scaled(19));
}

void ActivityAlert::updateForTime() {
    countdownLabel->setString(clockText(secondsToMidnight()));
    // The exchange stores the new time and tests the previous one. If the last tick came at
    // 23:59:59 and this one at 00:00:00, the stored time is no longer today, and the missions are
    // renewed once. The next tick tests a time of the new day and returns here.
    if (isToday(std::exchange(lastCheckTime, localNow()))) return;
    gameUser().refreshTodayActivityTasks();
    refreshView();
}

void ActivityAlert::refreshView() {
    taskTable->reloadData();
    refreshWithoutContent();
}

void ActivityAlert::onBoxMenuItemAction(int chest) {
    // A tap on a chest that the points do not reach yet is ignored.
    if (!ActivityOpenBoxAlert::isEarned(chest)) return;
    ActivityOpenBoxAlert* alert = ActivityOpenBoxAlert::create(chest);
    if (!alert) return;
    alert->setLastKeybackToucher(this);
    pushAlert(alert, AlertAnimationType::Right);
}

void ActivityAlert::closeMenuItemAction() {
    if (MapHost* map = mapHost()) map->refreshActivityButton();
    shared<NotificationCenter>().post(kNotificationDidGetActivityBonus);
    Dialog::closeMenuItemAction();
}
