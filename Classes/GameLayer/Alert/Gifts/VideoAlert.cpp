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

/// How a gift comes out of its box.
struct Unwrapping {
    std::string_view opening;
    std::string_view opened;
    std::string_view wordStem;
    SoundEffect sound;
    float soundDelay;
};

constexpr Unwrapping kCoins{"VideoGiftEffect02", "VideoGiftEffect04", "VideoAlert/gift_coin", SoundEffect::CoinsFall,
                            1.4f};
constexpr Unwrapping kOneLife{"VideoGiftEffect03", "VideoGiftEffect05", "VideoAlert/gift_lives", SoundEffect::LivesFall,
                              0.6f};
constexpr Unwrapping kTwoLives{"VideoGiftEffect06", "VideoGiftEffect07", "VideoAlert/gift_lives",
                               SoundEffect::LivesFall, 0.6f};

const Unwrapping& unwrappingOf(const VideoGift& gift) {
    if (!gift.isLives) return kCoins;
    return gift.amount == 2 ? kTwoLives : kOneLife;
}

/// Shows one dot more or, when all show, none.
void updateForLoadingDots(const std::vector<Node*>& dots) {
    const auto hidden = std::ranges::find(dots, false, &Node::isVisible);
    if (hidden != dots.end()) return (*hidden)->setVisible(true);
    for (Node* dot : dots) dot->setVisible(false);
}

}  // namespace

bool VideoAlert::createView() {
    if (!AlertBase::createView()) return false;
    addCloseButton(tintedButton("VideoAlert/close.png"), at(990, 1201));
    place(sprite("VideoAlert/title_bg.png"), centredAt(kTitleY));
    place(localizedSprite("VideoAlert/title"), centredAt(kTitleY));
    m_giftPicture = place(sprite("VideoAlert/gift.png"), centredAt(kGiftY));
    m_giftEffect = place(Skeleton::create("Alert/VideoGiftEffect.ExportJson"), centredAt(kGiftY), kGiftEffectZOrder);
    refreshView();
    reportFreeGift(gameUser().checkVideoStats() == VideoStats::Available ? "Availabel" : "Display");
    return true;
}

void VideoAlert::onEnter() {
    Dialog::onEnter();
    observeVideo();
}

void VideoAlert::observeVideo() {
    observeVideoCache();
    addNotification(kNotificationVideoAdsCompleted, [this] { videoCompleted(); });
    addNotification(kNotificationVideoAdsDidShow, [this] {
        log("Lumentide============VideoAlert::restoreTouch");
        restoreTouch();
    });
    addNotification(kNotificationVideoAdsDidDismiss, [this] {
        restoreTouch();
        observeVideoCache();
    });
}

void VideoAlert::observeVideoCache() {
    addNotification(kNotificationVideoAdsDidCache, [this] { refreshView(); });
}

void VideoAlert::refreshView() {
    log("Lumentide============VideoAlert::refreshView");
    clearView();
    const VideoStats state = gameUser().checkVideoStats();
    m_giftPicture->setVisible(state != VideoStats::Disabled && state != VideoStats::Available);
    switch (state) {
        case VideoStats::Disabled: break;
        case VideoStats::Available: showAvailable(); break;
        case VideoStats::Waiting: showWaiting(); break;
        case VideoStats::NoneLeft: addToView(localizedSprite("VideoAlert/nogift"), 254); break;
        case VideoStats::Loading: showLoading(); break;
    }
}

void VideoAlert::clearView() {
    for (Node* element : std::exchange(m_stateElements, {})) element->removeFromParent();
    m_giftPicture->setVisible(false);
    m_giftEffect->setVisible(false);
    m_giftEffect->setOnComplete(nullptr);
}

void VideoAlert::showAvailable() {
    m_giftEffect->setVisible(true);
    m_giftEffect->play("VideoGiftEffect01");
    addToView(localizedSprite("VideoAlert/text_watch"), kTextY);
    addActionItem(
        button(Pressed::Tinted, [] { return iconCaptionFace("VideoAlert/btn_bg.png", kWatchIcon, kWatchCaption); }),
        [this] { watchMenuItemAction(); });
}

void VideoAlert::showWaiting() {
    addToView(localizedSprite("VideoAlert/wait"), 393);
    addToView(iconCaptionFace("VideoAlert/btn_wait.png", kWatchIcon, kWatchCaption), kButtonY);

    ZTLabelSpriteFrame* countdown = numberLabel(clockText(secondsToNextVideoGift()), "VideoAlertTimeFont");
    addToView(countdown, 330);
    countdown->schedule("updateForTime", [this, countdown](float) {
        secondsToNextVideoGift() > 0 ? countdown->setString(clockText(secondsToNextVideoGift())) : refreshView();
    });
}

void VideoAlert::showLoading() {
    addToView(localizedSprite("VideoAlert/text_watch"), kTextY);

    const auto dot = [] { return sprite("VideoAlert/loading_dots.png"); };
    const std::vector<Node*> dots{dot(), dot(), dot()};
    Sprite* face = sprite("VideoAlert/btn_loading.png");
    placeRowOn(face, {localizedSprite("VideoAlert/loading"), dots[0], dots[1], dots[2]},
               face->getContentSize().centre(), scaled(8));
    face->schedule(
        "updateForLoadingDots", [dots](float) { updateForLoadingDots(dots); }, kSecondsPerLoadingDot);
    addToView(face, kButtonY);
}

void VideoAlert::showGift(const VideoGift& gift) {
    clearView();
    const Unwrapping& unwrapping = unwrappingOf(gift);
    const std::vector<Node*> row{localizedSprite("VideoAlert/get"), numberLabel(gift.amount, "VideoAlertBonusFont"),
                                 localizedSprite(unwrapping.wordStem)};
    placeRow(row, centredAt(kTextY), scaled(14));
    m_stateElements = row;
    addActionItem(tintedButton("VideoAlert/btn_bg.png", "VideoAlert/btn_great"), [this] { claimMenuItemAction(); });

    delayPlayEffect(unwrapping.sound, unwrapping.soundDelay);
    m_giftEffect->setVisible(true);
    m_giftEffect->play(unwrapping.opening, Skeleton::Loop::Once);
    m_giftEffect->setOnComplete([effect = m_giftEffect, opened = unwrapping.opened] {
        if (effect->getMovementName() != opened) effect->play(opened);
    });
}

void VideoAlert::addToView(Node* element, float y) {
    m_stateElements.push_back(place(element, centredAt(y)));
}

void VideoAlert::addActionItem(MenuItem* item, MenuItem::Callback action) {
    m_stateElements.push_back(addButton(item, centredAt(kButtonY), std::move(action)));
}

void VideoAlert::watchMenuItemAction() {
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
    runAction(call([this] { refreshToGet(); }));
}

void VideoAlert::refreshToGet() {
    restoreTouch();
    showGift(VideoGift::give());
}

void VideoAlert::claimMenuItemAction() {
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
