/*
 * Takes the player from the offer of a video to the unwrapping of its gift. Control keeps
 * returning to refreshView, which clears the nodes of the last state and builds those of the
 * present one. The end of a video sets rewardPending through refreshToGet, and the claim button
 * drops it and subscribes to the ad's notifications again. While that flag is set, refreshView
 * also draws and pays a gift, so it must run just once between the end of a video and the claim.
 */
#include "GameLayer/Alert/Gifts/VideoAlert.h"

#include <algorithm>

#include "GameLayer/Alert/Gifts/VideoGift.h"
#include "GameLayer/Common/ClockText.h"
#include "GameLayer/Common/MapHost.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Platform/ZTAdController.h"
#include "ZTKit/Text/ZTLabelSpriteFrame.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Text.h"
#include "engine/time/Actions.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr float kTitleY = 1112;
constexpr float kGiftY = 729;
constexpr float kTextY = 366;
constexpr float kButtonY = 183;
constexpr int kGiftEffectZOrder = 11;
constexpr float kSecondsPerLoadingDot = 0.8f;
constexpr std::string_view kWatchIcon = "VideoAlert/btn_icon.png";
constexpr std::string_view kWatchCaption = "VideoAlert/btn_watch";

void playCoinsSound() {
    gameSound().playEffect(SoundEffect::CoinsFall);
}

void playLivesSound() {
    gameSound().playEffect(SoundEffect::LivesFall);
}

/// How a gift comes out of its box.
struct Unwrapping {
    // Played once when the gift is shown; claimAniFinish then moves on to the opened animation.
    std::string_view opening;
    std::string_view opened;
    std::string_view wordStem;
    // A plain function pointer, so that the tables below can be constexpr.
    void (*playSound)();
    // Seconds from the start of the opening animation to the sound.
    float soundDelay;
};

constexpr Unwrapping kCoins{"VideoGiftEffect02", "VideoGiftEffect04", "VideoAlert/gift_coin", playCoinsSound, 1.4f};
constexpr Unwrapping kOneLife{"VideoGiftEffect03", "VideoGiftEffect05", "VideoAlert/gift_lives", playLivesSound, 0.6f};
constexpr Unwrapping kTwoLives{"VideoGiftEffect06", "VideoGiftEffect07", "VideoAlert/gift_lives", playLivesSound, 0.6f};

const Unwrapping& unwrappingOf(bool isLives, bool isTwoLives) {
    if (!isLives) return kCoins;
    return isTwoLives ? kTwoLives : kOneLife;
}

}  // namespace

bool VideoAlert::createView() {
    if (!AlertBase::createView()) return false;
    addCloseButton(tintedButton("VideoAlert/close.png"), at(990, 1201));
    place(sprite("VideoAlert/title_bg.png"), centredAt(kTitleY));
    place(localizedSprite("VideoAlert/title"), centredAt(kTitleY));
    giftPicture = place(sprite("VideoAlert/gift.png"), centredAt(kGiftY));
    giftEffect = place(Skeleton::create("Alert/VideoGiftEffect.ExportJson"), centredAt(kGiftY), kGiftEffectZOrder);
    // The picture and the effect must exist by now, because clearView uses both without a check.
    refreshView();
    reportFreeGift(gameUser().checkVideoStats() == VideoStats::Available ? "Availabel" : "Display");
    return true;
}

void VideoAlert::onEnter() {
    Dialog::onEnter();
    observeVideo();
}

// Called on entry and again after each claim, since videoCompleted has removed every observer in
// between.
void VideoAlert::observeVideo() {
    observeVideoCache();
    addNotification(kNotificationVideoAdsCompleted, [this] { videoCompleted(); });
    addNotification(kNotificationVideoAdsDidShow, [this] { restoreTouch(); });
    addNotification(kNotificationVideoAdsDidDismiss, [this] { restoreTouchWithDismiss(); });
}

void VideoAlert::restoreTouch() {
    log("Lumentide============VideoAlert::restoreTouch");
    Dialog::restoreTouch();
}

// Undoes what watchMenuItemAction did: the menu takes touches and news of cached videos is heard
// again. After a completed video this observer is already gone, and refreshToGet restores the
// touches instead.
void VideoAlert::restoreTouchWithDismiss() {
    Dialog::restoreTouch();
    observeVideoCache();
}

void VideoAlert::observeVideoCache() {
    addNotification(kNotificationVideoAdsDidCache, [this] { refreshView(); });
}

void VideoAlert::refreshView() {
    log("Lumentide============VideoAlert::refreshView");
    clearView();
    if (rewardPending) {
        // The gift is credited here, before it is unwrapped on screen, so closing the dialog
        // during the animation does not lose it. Its kind is kept in members because
        // claimAniFinish needs it after this local has gone.
        const VideoGift gift = VideoGift::give();
        rewardIsLives = gift.isLives;
        rewardIsTwoLives = gift.isLives && gift.amount == 2;
        return showGift(gift);
    }
    const VideoStats state = gameUser().checkVideoStats();
    // The still box is for waiting, none left and loading. An available video shows the animated
    // box in the same place, and the disabled state shows neither.
    giftPicture->setVisible(state != VideoStats::Disabled && state != VideoStats::Available);
    switch (state) {
        case VideoStats::Disabled: break;
        case VideoStats::Available: showAvailable(); break;
        case VideoStats::Waiting: showWaiting(); break;
        case VideoStats::NoneLeft: stateText = addToView(localizedSprite("VideoAlert/nogift"), 254); break;
        case VideoStats::Loading: showLoading(); break;
    }
}

// Each pointer is set to null as its node is removed, so a second call in a row finds nothing left
// to remove.
void VideoAlert::clearView() {
    giftPicture->setVisible(false);
    giftEffect->setVisible(false);
    // The player may claim before the opening animation ends; without this, its end would start
    // the opened animation in the next state.
    giftEffect->setOnComplete(nullptr);
    // The dots are stepped by the dialog itself, so their step must be stopped by hand, while the
    // countdown's step belongs to its label and goes with it.
    unschedule("updateForLoadingDots");
    for (Node* element : {static_cast<Node*>(std::exchange(stateText, nullptr)),
                          static_cast<Node*>(std::exchange(stateButton, nullptr)),
                          static_cast<Node*>(std::exchange(countdownLabel, nullptr)),
                          static_cast<Node*>(std::exchange(actionItem, nullptr))})
        if (element) element->removeFromParent();
    for (Node* element : std::exchange(rewardRow, {})) element->removeFromParent();
    // The dots stand on stateButton and left with it above; just the pointers remain to be
    // dropped.
    loadingDots.clear();
}

void VideoAlert::showAvailable() {
    giftEffect->setVisible(true);
    giftEffect->play("VideoGiftEffect01");
    stateText = addToView(localizedSprite("VideoAlert/text_watch"), kTextY);
    addActionItem(
        button(Pressed::Tinted, [] { return iconCaptionFace("VideoAlert/btn_bg.png", kWatchIcon, kWatchCaption); }),
        [this] { watchMenuItemAction(); });
}

void VideoAlert::showWaiting() {
    stateText = addToView(localizedSprite("VideoAlert/wait"), 393);
    stateButton = addToView(iconCaptionFace("VideoAlert/btn_wait.png", kWatchIcon, kWatchCaption), kButtonY);

    countdownLabel = addToView(numberLabel(clockText(secondsToNextVideoGift()), "VideoAlertTimeFont"), 330);
    countdownLabel->schedule("updateForTime", [this](float) { updateForTime(); });
}

// Once the wait is over, refreshView removes the very label whose step this is, so nothing after
// that call may use countdownLabel.
void VideoAlert::updateForTime() {
    if (const double left = secondsToNextVideoGift(); left > 0)
        countdownLabel->setString(clockText(left));
    else
        refreshView();
}

void VideoAlert::showLoading() {
    stateText = addToView(localizedSprite("VideoAlert/text_watch"), kTextY);

    const auto dot = [] { return sprite("VideoAlert/loading_dots.png"); };
    loadingDots = {dot(), dot(), dot()};
    stateButton = sprite("VideoAlert/btn_loading.png");
    placeRowOn(stateButton, {localizedSprite("VideoAlert/loading"), loadingDots[0], loadingDots[1], loadingDots[2]},
               stateButton->getContentSize().centre(), scaled(8));
    dotsTimer = 0;
    schedule("updateForLoadingDots", [this](float dt) { updateForLoadingDots(dt); });
    addToView(stateButton, kButtonY);
}

/// Shows one dot more or, when all show, none.
void VideoAlert::updateForLoadingDots(float dt) {
    dotsTimer += dt;
    if (dotsTimer < kSecondsPerLoadingDot) return;
    // The timer restarts from 0 and does not carry the excess over, so a change comes after 0.8
    // seconds or slightly more, depending on the frame.
    dotsTimer = 0;
    const auto hidden = std::ranges::find(loadingDots, false, &Node::isVisible);
    if (hidden != loadingDots.end()) return (*hidden)->setVisible(true);
    for (Node* dot : loadingDots) dot->setVisible(false);
}

void VideoAlert::showGift(const VideoGift& gift) {
    const Unwrapping& unwrapping = unwrappingOf(rewardIsLives, rewardIsTwoLives);
    rewardRow = {localizedSprite("VideoAlert/get"), numberLabel(gift.amount, "VideoAlertBonusFont"),
                 localizedSprite(unwrapping.wordStem)};
    placeRow(rewardRow, centredAt(kTextY), scaled(14));
    addActionItem(tintedButton("VideoAlert/btn_bg.png", "VideoAlert/btn_great"), [this] { claimMenuItemAction(); });

    runAction(after(unwrapping.soundDelay, unwrapping.playSound));
    giftEffect->setVisible(true);
    giftEffect->play(unwrapping.opening, Skeleton::Loop::Once);
    giftEffect->setOnComplete([this] { claimAniFinish(); });
}

void VideoAlert::claimAniFinish() {
    const std::string_view opened = unwrappingOf(rewardIsLives, rewardIsTwoLives).opened;
    // The completion callback stays set while the opened animation plays, so the name is compared
    // to keep that animation from being started over.
    if (giftEffect->getMovementName() != opened) giftEffect->play(opened);
}

template <class T>
T* VideoAlert::addToView(T* element, float y) {
    return place(element, centredAt(y));
}

void VideoAlert::addActionItem(MenuItem* item, MenuItem::Callback action) {
    actionItem = addButton(item, centredAt(kButtonY), std::move(action));
}

void VideoAlert::watchMenuItemAction() {
    // Touches and cache news are stopped only if a video really started. Otherwise the dialog
    // stays usable, and the press is reported in both cases.
    if (ZTAdController::showVideoAd()) {
        stopTouch();
        removeNotification(kNotificationVideoAdsDidCache);
    }
    reportFreeGift("PressWatch");
}

void VideoAlert::videoCompleted() {
    // Deaf until the gift is claimed, so that a network that reports the end twice does not pay twice.
    shared<NotificationCenter>().removeAllObservers(this);
    gameUser().addActivityTargetCounts(ActivityTaskTypeWatchVideos);
    if (MapHost* map = mapHost()) map->showActivityTips({ActivityTaskTypeWatchVideos});
    // The view is rebuilt from an action of the dialog, not inside the delivery of the
    // notification.
    runAction(call([this] { refreshToGet(); }));
}

// Touches are restored here because the observers that would do it have been removed. The flag
// must be set before the refresh, which otherwise shows the ordinary state and pays nothing.
void VideoAlert::refreshToGet() {
    restoreTouch();
    rewardPending = true;
    refreshView();
}

void VideoAlert::claimMenuItemAction() {
    // The flags fall before the refresh below, or it would draw and pay a second gift.
    rewardPending = rewardIsLives = rewardIsTwoLives = false;
    refreshMap();
    observeVideo();
    refreshView();
}

void VideoAlert::closeMenuItemAction() {
    refreshMap();
    if (MapHost* map = mapHost()) map->observeVideoCache();
    Dialog::closeMenuItemAction();
}

void VideoAlert::refreshMap() const {
    refreshScene();
    if (MapHost* map = mapHost()) map->refreshVideoButton();
}
