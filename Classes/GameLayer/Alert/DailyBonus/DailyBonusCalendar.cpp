/*
 * Builds the calendar in one pass over the configured days. `today`, an index counted from 0,
 * splits them into claimed cells, one glow and coming cells, so another day needs a new calendar.
 * The glow carries no icon or amount: those are on the button from createTodayItem, which its
 * owner has to place at getLocation(today) and give a callback. The dialog is kept by reference
 * for its scaling and must outlive the calendar.
 */
#include "GameLayer/Alert/DailyBonus/DailyBonusCalendar.h"

#include "GameLayer/Common/Buttons.h"
#include "GameLayer/Common/Motions.h"
#include "Model/GameData/Config/GameConfig.h"
#include "ZTKit/Text/ZTLabelSpriteFrame.h"
#include "engine/core/Text.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr int kColumns = 4;
/// From the cell's centre to the icon's top and the amount's foot, as a share of the cell's height.
constexpr float kContentReach = 0.39f;
constexpr const char* kClaimedCell = "DailyBonusAlert/bonus_had.png";

/// Puts the day's icon, and its amount unless that is left to luck, on the cell.
Node* showingDay(Node* cell, const DailyBonusCfg& day) {
    Sprite* icon = sprite("DailyBonusAlert/" + day.getIconName());
    const Size size = cell->getContentSize();
    if (day.getBonusType() == kDailyBonusLucky) {
        centreOn(cell, icon);
    } else {
        // With a reach of 0.39 the icon's top lies at 0.89 of the cell's height and the amount's
        // foot at 0.11, whatever the size of the icon.
        placeOn(cell, anchored(icon, kAnchorTop), size.at({0.5f, 0.5f + kContentReach}));
        placeOn(cell, anchored(numberLabel(format("x%d", day.getNumber()), "DailyBonusCountFont"), kAnchorBottom),
                size.at({0.5f, 0.5f - kContentReach}));
    }
    return cell;
}

Node* claimedDay(const DailyBonusCfg& day) {
    Node* cell = showingDay(sprite(kClaimedCell), day);
    placeOn(cell, anchored(sprite("DailyBonusAlert/had.png"), {0.5f, 0.3f}), cell->getContentSize().at({0.8f, 0}));
    return cell;
}

Node* comingDay(const DailyBonusCfg& day) {
    Node* cell = anchored(Node::create(), kAnchorCentre);
    // A coming day has no picture of its own, so the size is borrowed from the claimed one;
    // showingDay takes its shares of that size.
    cell->setContentSize(sprite(kClaimedCell)->getContentSize());
    cell->setCascadeOpacityEnabled(true);
    return showingDay(cell, day);
}

Node* glow() {
    Sprite* picture = sprite("DailyBonusAlert/bonus_ongif.png");
    picture->runAction(throb(1.1f, 0.9f));
    return picture;
}

}  // namespace

DailyBonusCalendar::DailyBonusCalendar(const Dialog& dialog, int today) : m_dialog(dialog) {
    setCascadeOpacityEnabled(true);
    const auto& days = GameConfig::sharedInstance().getDailyBonusArray();
    bool luckyDayIsAhead = true;
    for (int step = 0; step < std::ssize(days); ++step) {
        const DailyBonusCfg& day = days[step];
        Node* cell = step < today ? claimedDay(day) : step > today ? comingDay(day) : glow();
        placeOn(this, cell, getLocation(step));
        // The exchange runs only once a lucky day from today on is reached, so one day at most
        // passes. If today is 3 and days 3 and 7 are lucky, day 3 uses up the flag and nothing
        // bobs.
        const bool isNextLuckyDay =
            step >= today && day.getBonusType() == kDailyBonusLucky && std::exchange(luckyDayIsAhead, false);
        if (isNextLuckyDay && step != today) cell->runAction(bob());
    }
}

Point DailyBonusCalendar::getLocation(int step) const {
    const int row = step / kColumns;
    // Row 1 runs from right to left: step 4 gets column 3, just below step 3. Step 5 gets column
    // 2, hence (790, 910) before the scaling and the small shifts.
    const int column = row == 1 ? kColumns - 1 - step % kColumns : step % kColumns;
    Point centre = m_dialog.at(216 + 287 * column, 1206 - 296 * row);
    if (column == 1) centre.x -= resNumber(7, 3, 4);
    if (column == 2) centre.x -= resNumber(4, 2, 2);
    if (row == 1) centre.y -= resNumber(2, 1, 1);
    return centre;
}

MenuItem* DailyBonusCalendar::createTodayItem(const DailyBonusCfg& day) {
    MenuItem* item = button(Pressed::Tinted, [&] { return showingDay(sprite("DailyBonusAlert/bonus_on.png"), day); });
    Sprite* pointer = anchored(sprite("DailyBonusAlert/icon.png"), kAnchorBottom);
    placeOn(item, pointer, item->getContentSize().at({0.5f, 6.f / 7}), 1)->runAction(breatheGently());
    return item;
}
