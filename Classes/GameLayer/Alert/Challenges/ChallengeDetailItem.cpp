/*
 * Builds one row of the challenge table and keeps its lower right corner in step with the
 * challenge's status. A locked row shows only what opens it, and the closing row only its
 * announcement; the others show rewards and goal and then go through refreshUI. That method swaps
 * between a countdown, a claim button and a final picture. The countdown and the button each
 * change the status and call it again, and a claim is then passed to the delegate.
 */
#include "GameLayer/Alert/Challenges/ChallengeDetailItem.h"

#include "GameLayer/Alert/Challenges/ChallengeRewards.h"
#include "GameLayer/Common/Buttons.h"
#include "GameLayer/Common/ClockText.h"
#include "GameLayer/Common/Motions.h"
#include "Model/GameData/Player/DataSource.h"
#include "Model/GameData/Player/LocalTime.h"
#include "ZTKit/Text/ZTLabelSpriteFrame.h"
#include "ZTKit/Text/ZTLocalizedString.h"
#include "engine_extension/Labels/ZTLabelBMFont.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr const char* kOpenRow = "ChallengeAlert/bg1.png";
constexpr const char* kClosedRow = "ChallengeAlert/bg2.png";
constexpr const char* kTitleFont = "Font/ChallengeFont1.fnt";
constexpr const char* kTextFont = "Font/ChallengeFont2.fnt";

// The number stands between two localized texts, so each language can word both sides of it
// freely.
std::string framed(std::string_view before, int level, std::string_view after) {
    return ZTLocalizedString::getLocalizedString(before) + std::to_string(level) +
           ZTLocalizedString::getLocalizedString(after);
}

Sprite* failedStamp() {
    Sprite* stamp = sprite("ChallengeAlert/failed_bg.png");
    centreOn(stamp, localizedSprite("ChallengeAlert/failed"));
    return stamp;
}

}  // namespace

ChallengeDetailItem::ChallengeDetailItem(const Dialog& dialog, const ChallengeCfg& challenge, ChallengeInfo& info,
                                         ChallengeDetailItemDelegate& delegate)
    : DialogRow(dialog, info.getStatus() == ChallengeStatusLocked ? kClosedRow : kOpenRow),
      m_challenge(&challenge),
      m_info(&info),
      m_delegate(delegate) {
    // A locked row never reaches refreshUI, so it has neither timer nor claim button.
    if (info.getStatus() == ChallengeStatusLocked) {
        showLock();
        return;
    }
    place(anchored(localizedSprite("ChallengeAlert/rewards"), kAnchorBottomLeft), at(55, 202));
    placeRewards(*this, challenge, at(208, 101), scaled(35));
    place(ZTLabelBMFont::create(framed("Challenge1", challenge.getEndLevel(), "Challenge2"), kTitleFont, scaled(412)),
          at(670, 202));
    refreshUI();
}

ChallengeDetailItem::ChallengeDetailItem(const Dialog& dialog, ChallengeDetailItemDelegate& delegate)
    : DialogRow(dialog, kClosedRow), m_delegate(delegate) {
    setComing();
}

int ChallengeDetailItem::getIndex() const {
    // The closing row has no challenge to ask, so the flag is tested first.
    return coming ? -1 : m_challenge->getID();
}

void ChallengeDetailItem::showLock() {
    const float middle = getPictureSize().width / 2;
    place(ZTLabelBMFont::create(ZTLocalizedString::getLocalizedString("Challenge3"), kTextFont, scaled(890)),
          {middle, scaled(187)});
    // A challenge that starts at level 21 names level 20 here.
    place(ZTLabelBMFont::create(framed("Challenge4", m_challenge->getStartLevel() - 1, "Challenge5"), kTextFont,
                                scaled(890), TextAlignment::Centre),
          {middle, scaled(96)});
}

// Takes away whatever belonged to the former status, then builds for the present one, so it can be
// called after any change.
void ChallengeDetailItem::refreshUI() {
    if (timePanel) std::exchange(timePanel, nullptr)->removeFromParent();
    // The label is a child of the panel and went with it, so only the pointer is cleared.
    timeLabel = nullptr;
    if (claimItem) std::exchange(claimItem, nullptr)->removeFromParent();
    unschedule("updateForLeftTime");
    // A challenge that was claimed or failed stays so: its picture needs no keeping.
    const Point position = at(670, 92);
    switch (m_info->getStatus()) {
        case ChallengeStatusOpening:
            // The panel comes before the timer, because creating it sets the timeLabel that each
            // tick writes to.
            timePanel = place(createTimePanel(), position);
            schedule("updateForLeftTime", [this](float) { updateForLeftTime(); });
            break;
        case ChallengeStatusSuccess:
            claimItem = addButton(tintedButton("ChallengeAlert/claim_bg.png", "ChallengeAlert/claim"), position,
                                  [this] { claimMenuItemAction(); });
            claimItem->runAction(breathe());
            break;
        case ChallengeStatusClaimed: place(sprite("ChallengeAlert/claimed.png"), position); break;
        case ChallengeStatusFailed: place(failedStamp(), position); break;
        default: break;
    }
}

Node* ChallengeDetailItem::createTimePanel() {
    Sprite* panel = sprite("ChallengeAlert/time_bg.png");
    placeOn(panel, anchored(localizedSprite("ChallengeAlert/time"), kAnchorBottomLeft), at(126, 71));
    // Empty until the first tick fills it in.
    timeLabel = placeOn(panel, anchored(numberLabel("", "ChallengeTimeFont"), kAnchorBottomLeft), at(126, 18));
    timeLabel->setCharacterOffset({resNumber(-2, -2, 0), 0});
    return panel;
}

void ChallengeDetailItem::updateForLeftTime() {
    // With 3600 seconds allowed, a start at 1000 and the time now 4000, 600 are left; at 4600 none
    // are and the challenge fails.
    const double left = m_challenge->getSeconds() + m_info->getStartTime() - localNow();
    timeLabel->setString(clockText(left));
    if (left > 0) return;
    // The failure is saved at once, and refreshUI stops this timer, so it is recorded a single
    // time.
    m_info->setStatus(ChallengeStatusFailed);
    DataSource::saveDataSource();
    refreshUI();
}

void ChallengeDetailItem::claimMenuItemAction() {
    m_info->claim();
    refreshUI();
    // Called last, so the delegate finds the claim made and the row already redrawn.
    m_delegate.getReward(this);
}

void ChallengeDetailItem::setComing() {
    coming = true;
    place(anchored(sprite("ChallengeAlert/girl.png"), kAnchorBottomLeft), at(40, 0));
    place(ZTLabelBMFont::create("COMING SOON!", kTextFont, scaled(618)), {scaled(577), getPictureSize().height / 2})
        ->setScale(1.18f);
}
