/*
 * Shows how many daily missions are completed but not yet claimed, and takes its place from the
 * video button. The constructor refreshes once, and a scheduled check does so again when the last
 * refresh belongs to another day. The button keeps a reference to the video button, which has to
 * outlive it.
 */
#include "GameLayer/MapLayer/Hud/ActivityButton.h"

#include "GameLayer/Common/ActivitySwitch.h"
#include "GameLayer/Common/Pictures.h"
#include "GameLayer/MapLayer/Hud/VideoButton.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Date/ZTDate.h"
#include "ZTKit/Screen/ZTResValue.h"
#include "ZTKit/Text/ZTLabelSpriteFrame.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr std::string_view kPicture = "MapLayerUI/activity_bg.png";

}  // namespace

// The label is centred on the dot, so the dot's member has to stay declared before the label's:
// members are set up in that order.
ActivityButton::ActivityButton(const VideoButton& above)
    : FeatureButton(kPicture, "MapLayerUI/activity_text",
                    {sprite(kPicture)->getContentSize().width / 2, resNumber(41, 25.42f, 27.88f)}),
      m_above(above),
      m_pActivityDot(addRightColumnDot()),
      m_pActivityNumLabel(centreOn(m_pActivityDot, numberLabel("", "ChallengeIconFont"))) {
    refreshActivityButton();
    schedule("updateForActivityButton", [this](float) { updateForActivityButton(); });
}

void ActivityButton::refreshActivityButton() {
    gameUser().refreshTodayActivityTasks();
    int claimable = 0;
    // Each comparison adds 0 or 1, so two completed missions and one claimed give 2.
    for (const auto& [id, mission] : gameUser().getActivityTaskInfos())
        claimable += mission.getStatus() == ActivityTaskStatusCompleted;
    m_pActivityNumLabel->setString(std::to_string(claimable));
    m_pActivityDot->setVisible(claimable > 0);

    const float rowY = resNumber(1425, 657.96875f, 790.4297f, 890.625f, 950.4638671875f);
    // An overhang of 30 below a row at 1425 puts the button at 1395. It is read anew at each
    // refresh.
    setPosition({m_above.getPosition().x, rowY - m_above.getCountdownOverhang()});
    if (!isActivityOpen()) setVisible(false);
}

void ActivityButton::updateForActivityButton() {
    const ZTDate lastRefresh = ZTDate::createWithSecondsSince1970(gameUser().getLastRefreshActivityCountsTime());
    // This relies on refreshTodayActivityTasks to move the stored time on; otherwise every check
    // would refresh again.
    if (!ZTDate::checkIfInOneDay(ZTDate::now(), lastRefresh)) refreshActivityButton();
}
