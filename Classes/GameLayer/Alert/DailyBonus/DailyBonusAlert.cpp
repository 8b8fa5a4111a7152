/*
 * Shows the daily bonus calendar and, below it, one of four states: connecting, retry, claim or
 * countdown. The state follows from whether the server's time is being fetched, has been loaded,
 * and allows a claim; refreshButton works it out and showState applies it. News of the server's
 * time and the app's return to the foreground lead back into these refreshes. A claim either pays
 * and closes here or, on a lucky day, closes first and opens the gift dialog from
 * dismissActionDone.
 */
#include "GameLayer/Alert/DailyBonus/DailyBonusAlert.h"

#include "GameLayer/Alert/DailyBonus/DailyBonusCalendar.h"
#include "GameLayer/Alert/DailyBonus/DailyBonusDesAlert.h"
#include "GameLayer/Alert/DailyBonus/DailyBonusGiftAlert.h"
#include "GameLayer/Common/Buttons.h"
#include "GameLayer/Common/ClockText.h"
#include "GameLayer/Common/GameNotifications.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Date/ZTDateKitHelper.h"
#include "ZTKit/Platform/ZTNotifications.h"
#include "ZTKit/Platform/ZTUmengHelper.h"
#include "ZTKit/Text/ZTLabelSpriteFrame.h"
#include "ZTKit/Text/ZTLanguageHelper.h"
#include "engine/time/Actions.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr int kCalendarZOrder = 1;
/// The heights of what stands below the calendar shrink by factors of their own.
constexpr ZTResFactors kStateFactors{0.47f, 0.5561f};

bool isLoadingServerTime() {
    return ZTDateKitHelper::sharedDateKitHelper().isLoadingServerTime();
}

/// One tick of the connecting clock's hand.
void setRotate(Node& hand) {
    // Eight ticks, 0.2 seconds apart, bring the hand round once in 1.6 seconds.
    hand.setRotation(hand.getRotation() + 45);
}

Sprite* createConnectingPanel() {
    Sprite* spinner = sprite("DailyBonusAlert/time2.png");
    const Action tick = callWithNode(setRotate);
    centreOn(spinner, sprite("DailyBonusAlert/time1.png"))->runAction(repeatForever(sequence(delay(0.2f), tick)));

    Sprite* panel = sprite("DailyBonusAlert/network_bg.png");
    placeRowOn(panel, {spinner, localizedSprite("DailyBonusAlert/connect")}, panel->getContentSize().centre(),
               spinner->getContentSize().width / 4);
    return panel;
}

}  // namespace

bool DailyBonusAlert::createView() {
    if (!AlertBase::createView()) return false;
    place(anchored(localizedSprite("DailyBonusAlert/title"), kAnchorBottom), centredAt(1568));
    place(anchored(localizedSprite("DailyBonusAlert/login"), kAnchorBottom), centredAt(1406));
    place(anchored(sprite("DailyBonusAlert/bonus_bg.png"), kAnchorBottom), centredAt(493));
    addButton(anchored(tintedButton(ZTLanguageHelper::localizedPicture("DailyBonusAlert/sign")), kAnchorBottomRight),
              at(1185, 420), [this] { desMenuItemAction(); });
    addCloseButton(tintedButton("DailyBonusAlert/close.png"), at(1200, 1567));
    // These have to exist before refreshUI, because showState shows or hides every one of them
    // without checking for null.
    addStateViews();
    refreshUI();
    return true;
}

// Builds the views of all four states at once, in overlapping places; showState then leaves only
// one state's views visible.
void DailyBonusAlert::addStateViews() {
    const auto standingAt = [this](float y) { return Point{getContentSize().width / 2, kStateFactors(y)}; };
    connectingPanel = place(anchored(createConnectingPanel(), kAnchorBottom), standingAt(155));
    networkText = place(anchored(localizedSprite("DailyBonusAlert/network"), kAnchorBottom), standingAt(323));
    retryItem =
        addButton(anchored(tintedButton("DailyBonusAlert/retry_bg.png", "DailyBonusAlert/retry"), kAnchorBottom),
                  standingAt(112), [this] { retryAction(); });
    claimItem =
        addButton(anchored(tintedButton("DailyBonusAlert/claim_bg.png", "DailyBonusAlert/claim"), kAnchorBottom),
                  standingAt(145), [this] { getRewardMenuItemAction(); });
    countdownPanel = place(anchored(sprite("DailyBonusAlert/time.png"), kAnchorBottom), standingAt(145));
    countdownLabel = centreOn(countdownPanel, numberLabel("", "DailyBonusTimeFont"));
}

void DailyBonusAlert::onEnter() {
    DailyGiftDialog::onEnter();
    addNotification(kNotificationZTDateKitDidLoadServerTime, [this] { didLoadServerTime(); });
    addNotification(kNotificationZTDateKitLoadServerTimeFailed, [this] { loadServerTimeFailed(); });
    addNotification(kNotificationApplicationWillEnterForeground, [this] {
        // GameApp asks for the server's time before it posts this. While that request runs, the
        // calendar is left alone and only the state below it changes.
        if (gameUser().getDidLoadServerTime() && !isLoadingServerTime()) refreshItem();
        refreshButton();
    });
    // The request may have ended between building the view and entering, when nothing was
    // listening yet, so the state is read again.
    refreshButton();
}

void DailyBonusAlert::refreshUI() {
    refreshItem();
    refreshButton();
}

// Rebuilds the calendar and today's button. A call to refreshButton has to follow, since the new
// button gets its enabled state from showState.
void DailyBonusAlert::refreshItem() {
    if (gridNode) gridNode->removeFromParent();
    // Today's button sits in the dialog's menu and not in the grid, so removing the grid does not
    // take it along.
    getMenu()->removeChild(std::exchange(todayItem, nullptr));

    // Without the server's time a wrong clock could pass for a missed day, and cost the player the run of days.
    if (gameUser().getDidLoadServerTime()) gameUser().checkDailyBonusStep();
    // Read after the check above, which may change the step.
    const int step = gameUser().getDailyRewardStep();
    gridNode = addChild(make<DailyBonusCalendar>(*this, step), kCalendarZOrder);
    // A step without a configured day gets no button, which is why the show and hide methods test
    // todayItem.
    if (const DailyBonusCfg* today = GameConfig::sharedInstance().getDailyBonusCfg(step))
        todayItem = addButton(DailyBonusCalendar::createTodayItem(*today), gridNode->getLocation(step),
                              [this] { getRewardMenuItemAction(); });
}

// A running request comes first, even if an earlier time is already known. Whether a claim is
// allowed is asked only once a server time has been loaded.
void DailyBonusAlert::refreshButton() {
    if (isLoadingServerTime())
        showState(State::Connecting);
    else if (!gameUser().getDidLoadServerTime())
        showState(State::Retry);
    else
        showState(gameUser().canCollectDailyBonus() ? State::Claim : State::Countdown);
}

void DailyBonusAlert::showState(State state) {
    struct StateView {
        State state;
        void (DailyBonusAlert::*show)();
        void (DailyBonusAlert::*hidden)();
    };
    static constexpr StateView kStateViews[] = {
        {State::Connecting, &DailyBonusAlert::showConnecting, &DailyBonusAlert::hiddenConnecting},
        {State::Retry, &DailyBonusAlert::showRetryButton, &DailyBonusAlert::hiddenRetryButton},
        {State::Claim, &DailyBonusAlert::showCollectButton, &DailyBonusAlert::hiddenCollectButton},
        {State::Countdown, &DailyBonusAlert::showCoolTime, &DailyBonusAlert::hiddenCoolTime},
    };
    m_state = state;
    // Claim, for example, hides connecting and retry, shows the claim button and hides the
    // countdown. Each state touches only its own views, so the order of the table does not matter.
    for (const StateView& view : kStateViews) (this->*(view.state == state ? view.show : view.hidden))();
}

void DailyBonusAlert::showRetryButton() {
    networkText->setVisible(true);
    retryItem->setVisible(true);
}

void DailyBonusAlert::hiddenRetryButton() {
    networkText->setVisible(false);
    retryItem->setVisible(false);
}

void DailyBonusAlert::showCollectButton() {
    claimItem->setVisible(true);
    // Today's picture in the calendar is a second way to claim, and is open only while the claim
    // button is.
    if (todayItem) todayItem->setEnabled(true);
}

void DailyBonusAlert::hiddenCollectButton() {
    claimItem->setVisible(false);
    if (todayItem) todayItem->setEnabled(false);
}

void DailyBonusAlert::showCoolTime() {
    countdownPanel->setVisible(true);
    // The countdown can be shown again while it is already running; dropping the old timer first
    // leaves just one.
    unschedule("updateCoolTime");
    schedule("updateCoolTime", [this](float) { updateCoolTime(); });
}

void DailyBonusAlert::hiddenCoolTime() {
    countdownPanel->setVisible(false);
    unschedule("updateCoolTime");
}

void DailyBonusAlert::updateCoolTime() {
    const GameUser& user = gameUser();
    // A day after the last claim, less the server's present time: 3600 seconds after a claim,
    // 82800 remain.
    countdownLabel->setString(clockText(user.getLastDailyRewardTime() + kSecondsPerDay - user.getCurrentServerTime()));
    // Hides the countdown, and so stops this very timer, as soon as the next bonus is due.
    if (user.canCollectDailyBonus()) showState(State::Claim);
}

void DailyBonusAlert::getRewardMenuItemAction() {
    playClick();
    // Switching state first hides the claim button and disables today's, so a second tap cannot
    // claim again.
    showState(State::Countdown);
    const int step = gameUser().getDailyRewardStep();
    const DailyBonusCfg* day = GameConfig::sharedInstance().getDailyBonusCfg(step);
    if (!day) return;

    ZTUmengHelper::event("DailyBonus", {{"DailyBonus", format("Day%d", step)}});
    // A lucky day is not claimed here: the step is kept for the gift dialog, which opens once this
    // one has gone.
    if (day->getBonusType() == kDailyBonusLucky) {
        giftPending = true;
        giftStep = step;
        dismiss(true);
    } else {
        // The step was read before the claim, so the location is that of the day being paid, even
        // if claiming moves the step on.
        collectAndClose(gameUser().claimDailyBonus(), "DailyBonusAlert", gridNode->getLocation(step));
    }
}

void DailyBonusAlert::dismissActionDone() {
    // The parent is fetched first, since dismissal removes the dialog from it. Without a map host
    // it stays null and no gift dialog opens.
    auto* map = mapHost() ? dynamic_cast<Layer*>(getParent()) : nullptr;
    DailyGiftDialog::dismissActionDone();
    if (map && giftPending) DailyBonusGiftAlert::create(giftStep)->showOver(map);
}

void DailyBonusAlert::retryAction() {
    playClick();
    // Shown before the request goes out, so that an answer arriving at once would not be covered
    // by it.
    showState(State::Connecting);
    ZTDateKitHelper::sharedDateKitHelper().requestServerTime(kServerTimeoutSeconds);
}

void DailyBonusAlert::desMenuItemAction() {
    clickAndStopTouch();
    openChild(DailyBonusDesAlert::create());
}
