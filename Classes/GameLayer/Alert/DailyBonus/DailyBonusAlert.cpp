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

Sprite* connectingPanel() {
    Sprite* spinner = sprite("DailyBonusAlert/time2.png");
    const Action tick = callWithNode([](Node& hand) { hand.setRotation(hand.getRotation() + 45); });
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
    addStateViews();
    refreshUI();
    return true;
}

void DailyBonusAlert::addStateViews() {
    const auto standingAt = [this](float y) { return Point{getContentSize().width / 2, kStateFactors(y)}; };
    Sprite* countdownPanel = sprite("DailyBonusAlert/time.png");
    m_countdownLabel = centreOn(countdownPanel, numberLabel("", "DailyBonusTimeFont"));
    m_stateViews = {
        {State::Connecting, place(connectingPanel(), standingAt(155))},
        {State::Retry, place(localizedSprite("DailyBonusAlert/network"), standingAt(323))},
        {State::Retry, addButton(tintedButton("DailyBonusAlert/retry_bg.png", "DailyBonusAlert/retry"), standingAt(112),
                                 [this] { retryAction(); })},
        {State::Claim, addButton(tintedButton("DailyBonusAlert/claim_bg.png", "DailyBonusAlert/claim"), standingAt(145),
                                 [this] { getRewardMenuItemAction(); })},
        {State::Countdown, place(countdownPanel, standingAt(145))},
    };
    for (const auto& [state, view] : m_stateViews) view->setAnchorPoint(kAnchorBottom);
}

void DailyBonusAlert::onEnter() {
    DailyGiftDialog::onEnter();
    addNotification(kNotificationZTDateKitDidLoadServerTime, [this] { refreshUI(); });
    addNotification(kNotificationZTDateKitLoadServerTimeFailed, [this] { showState(State::Retry); });
    addNotification(kNotificationApplicationWillEnterForeground, [this] {
        if (gameUser().getDidLoadServerTime() && !isLoadingServerTime()) refreshItem();
        refreshButton();
    });
    refreshButton();
}

void DailyBonusAlert::refreshUI() {
    refreshItem();
    refreshButton();
}

void DailyBonusAlert::refreshItem() {
    if (m_gridNode) m_gridNode->removeFromParent();
    getMenu()->removeChild(std::exchange(m_todayItem, nullptr));

    // Without the server's time a wrong clock could pass for a missed day, and cost the player the run of days.
    if (gameUser().getDidLoadServerTime()) gameUser().checkDailyBonusStep();
    const int step = gameUser().getDailyRewardStep();
    m_gridNode = addChild(make<DailyBonusCalendar>(*this, step), kCalendarZOrder);
    if (const DailyBonusCfg* today = GameConfig::sharedInstance().getDailyBonusCfg(step))
        m_todayItem = addButton(DailyBonusCalendar::createTodayItem(*today), m_gridNode->getLocation(step),
                                [this] { getRewardMenuItemAction(); });
}

void DailyBonusAlert::refreshButton() {
    if (isLoadingServerTime())
        showState(State::Connecting);
    else if (!gameUser().getDidLoadServerTime())
        showState(State::Retry);
    else
        showState(gameUser().canCollectDailyBonus() ? State::Claim : State::Countdown);
}

void DailyBonusAlert::showState(State state) {
    m_state = state;
    for (const auto& [shownIn, view] : m_stateViews) view->setVisible(shownIn == state);
    if (m_todayItem) m_todayItem->setEnabled(state == State::Claim);
    unschedule("updateCoolTime");
    if (state == State::Countdown) schedule("updateCoolTime", [this](float) { updateCoolTime(); });
}

void DailyBonusAlert::updateCoolTime() {
    const GameUser& user = gameUser();
    m_countdownLabel->setString(
        clockText(user.getLastDailyRewardTime() + kSecondsPerDay - user.getCurrentServerTime()));
    if (user.canCollectDailyBonus()) showState(State::Claim);
}

void DailyBonusAlert::getRewardMenuItemAction() {
    playClick();
    showState(State::Countdown);
    const int step = gameUser().getDailyRewardStep();
    const DailyBonusCfg* day = GameConfig::sharedInstance().getDailyBonusCfg(step);
    if (!day) return;

    ZTUmengHelper::event("DailyBonus", {{"DailyBonus", format("Day%d", step)}});
    if (day->getBonusType() == kDailyBonusLucky) {
        m_giftStep = step;
        dismiss(true);
    } else {
        collectAndClose(gameUser().claimDailyBonus(), "DailyBonusAlert", m_gridNode->getLocation(step));
    }
}

void DailyBonusAlert::dismissActionDone() {
    auto* map = mapHost() ? dynamic_cast<Layer*>(getParent()) : nullptr;
    DailyGiftDialog::dismissActionDone();
    if (map && m_giftStep) DailyBonusGiftAlert::create(*m_giftStep)->showOver(map);
}

void DailyBonusAlert::retryAction() {
    playClick();
    showState(State::Connecting);
    ZTDateKitHelper::sharedDateKitHelper().requestServerTime(kServerTimeoutSeconds);
}

void DailyBonusAlert::desMenuItemAction() {
    clickAndStopTouch();
    openChild(DailyBonusDesAlert::create());
}
