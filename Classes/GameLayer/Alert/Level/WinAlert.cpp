/*
 * Builds the dialog of a won level, animates it and routes its buttons. createView() lays out
 * everything from the title to the sky and starts the jingle, whose id it keeps for getJingleId().
 * The new-record stamp, the mission tips and the rising sun wait for showActionDone(), so
 * setNewRecord() and setShowCollectDotsTips() have to be called before that. The share
 * notification registered in onEnter() leads back to shareSucceed(), which takes the coin picture
 * away.
 */
#include "GameLayer/Alert/Level/WinAlert.h"

#include "GameLayer/Common/Motions.h"
#include "GameLayer/Common/PlayHost.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Platform/ZTNotifications.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Text.h"
#include "engine_extension/Labels/AnimatedLabel.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr int kLastLevelWithoutSharing = 5;
constexpr float kStarInterval = 0.3f;
constexpr float kStarDropSeconds = 0.29f;

// The sky lies behind the dialog's frame.
constexpr int kFarCloudZOrder = -13;
// Higher orders are drawn later, so the sun rises in front of the far cloud and behind the nearer
// ones.
constexpr int kSunZOrder = -12;
constexpr int kCloudZOrder = -11;
constexpr int kShareCoinsZOrder = 9999;

}  // namespace

bool WinAlert::createView() {
    if (!AlertBase::createView()) return false;
    addTitle("WinAlert/title");
    dropStarsIn(addStars());
    addScores();
    addRewards();
    // Level 5 still offers a retry; from level 6 on the share button takes its place, provided
    // that AppSetting allows it.
    if (AppSetting::ifShowFaceBook() && getLevel() > kLastLevelWithoutSharing)
        addNextAndShare();
    else
        addNextAndRetry();
    addSky();
    winSoundId = playJingle(SoundEffect::GameSuccess);
    return true;
}

void WinAlert::onEnter() {
    addNotification(kZTNotificationFacebookDidShareLevelSuccess, [this] { shareSucceed(); });
    LevelEndAlert::onEnter();
}

// Each star starts transparent at three times its size and shrinks into place while it fades in.
// The waits grow to 0.3, 0.6 and 0.9 seconds, and a drop takes 0.29, so one star has landed before
// the next sets out. An empty list leaves nothing to animate.
void WinAlert::dropStarsIn(const std::vector<Sprite*>& stars) {
    float wait = 0;
    for (Sprite* star : stars) {
        wait += kStarInterval;
        star->setScale(3);
        star->setOpacity(0);
        star->runAction(sequence(delay(wait), spawn(fadeIn(kStarDropSeconds), scaleTo(kStarDropSeconds, 1)),
                                 callWithNode([this](Node& landed) { showStarEffect(landed); })));
    }
}

void WinAlert::showStarEffect(const Node& star) {
    // The burst removes itself when it has finished, so no pointer to it needs to be kept.
    place(ParticleSystem::create("PlayLayer/bigstarexplosion.plist"), star.getPosition())->setAutoRemoveOnFinish(true);
}

void WinAlert::addScores() {
    AnimatedLabel* score = place(anchored(AnimatedLabel::create("0", "EndScoreFont/"), kAnchorCentre), at(565, 640));
    score->setTargetCount(getScore(), true);

    const LevelInfo* record = gameUser().getLevelInfo(getLevel());
    // The current score is the lower bound, whether or not the stored record includes it yet. A
    // record of 900 and a score of 1200 show 1200; without a record the score itself is shown.
    const int best = std::max(record ? record->getHighscore() : 0, getScore());
    placeRowOnWholePoint({localizedSprite("WinAlert/highscore"), numberLabel(best, kDetailFont)}, centredAt(511),
                         scaled(20));
}

void WinAlert::addRewards() {
    const float gap = scaled(10);
    std::vector<Node*> row{localizedSprite("WinAlert/rewards"), sprite("WinAlert/live.png"),
                           numberLabel("+1", kDetailFont)};
    if (const int coins = getLevelCfg().getThreeStarCoins(); showCoins && coins > 0) {
        Node* space = Node::create();
        // The row puts a gap on either side of this empty node, so its width is what remains of
        // the wanted 40: 10 + 20 + 10, before scaling.
        space->setContentSize({scaled(40) - 2 * gap, 0});
        row.insert(row.end(), {space, sprite("WinAlert/coin.png"), numberLabel(format("+%d", coins), kDetailFont)});
    }
    placeRow(row, centredAt(360), gap);
}

void WinAlert::addNextAndRetry() {
    addButton(fadedButton("WinAlert/next.png", "WinAlert/next"), at(730, 193), [this] { nextMenuItemAction(); });
    addButton(fadedButton("WinAlert/retry.png", "WinAlert/retry"), at(299, 193), [this] { restartMenuItemAction(); });
}

void WinAlert::addNextAndShare() {
    addButton(fadedButton("WinAlert/next_bg.png", "WinAlert/next"), at(335, 193), [this] { nextMenuItemAction(); });
    const auto shareFace = [] {
        return iconCaptionFace("WinAlert/share_bg.png", "WinAlert/share_icon.png", "WinAlert/share");
    };
    addButton(button(Pressed::Faded, shareFace), at(785, 193), [this] { shareMenuItemAction(); });
    // Once the gift has been given, shareCoinsSprite stays null, which shareSucceed() allows for.
    if (gameUser().getShareGiftSended()) return;
    shareCoinsSprite =
        place(anchored(sprite("WinAlert/coins.png"), kAnchorBottomLeft), at(812, 242), kShareCoinsZOrder);
    shareCoinsSprite->runAction(bob());
}

void WinAlert::addSky() {
    place(sprite("WinAlert/cloud1.png"), at(158, 1134), kFarCloudZOrder);
    place(sprite("WinAlert/cloud4.png"), at(930, 1099), kCloudZOrder);
    shineSprite = centreOn(this, Sprite::createWithFile("Alert/WinShine.pvr.ccz"), kCloudZOrder);
    shineSprite->setScale(2);
    place(sprite("WinAlert/cloud3.png"), at(580, 1229), kCloudZOrder);
    place(sprite("WinAlert/cloud2.png"), at(261, 1144), kCloudZOrder);
}

void WinAlert::showActionDone() {
    AlertBase::showActionDone();
    if (m_newRecord) playNewRecord();
    showMissionTips();
    sunComeUp();
}

void WinAlert::playNewRecord() {
    Sprite* stamp = place(localizedSprite("WinAlert/newrecord"), at(920, 653));
    stamp->setScale(9);
    stamp->setOpacity(0);
    // After a second's wait the stamp shrinks from nine times its size. The easing makes it
    // fastest at the end, and the sound comes last in the sequence, so it is heard as the stamp
    // hits.
    stamp->runAction(sequence(delay(1), ease(Ease::ExponentialIn, spawn(scaleTo(0.8f, 1), fadeTo(0.8f, kOpaque))),
                              call(playNewRecordSound)));
}

void WinAlert::playNewRecordSound() {
    gameSound().playEffect(SoundEffect::NewRecord);
}

void WinAlert::showMissionTips() const {
    std::vector advanced{ActivityTaskTypePlayLevels, ActivityTaskTypeEarnStars};
    if (m_showCollectDotsTips) advanced.push_back(ActivityTaskTypeCollectColor);
    if (PlayHost* play = playHost()) play->showActivityTips(advanced);
}

void WinAlert::sunComeUp() {
    const Size size = getContentSize();
    // The top edge of the window in the coordinates of a centred dialog: with a window 1000 high
    // and a dialog 800 high, y is 900. The bunting stands on that line, just out of sight, and
    // comes down by its own height.
    const Point topOfWindow{size.width / 2, (winSize().height + size.height) / 2};
    Sprite* bunting = place(anchored(sprite("WinAlert/flag.png"), kAnchorBottom), topOfWindow, kSunZOrder);
    bunting->runAction(moveBy(0.4f, {0, -bunting->getContentSize().height}));

    const Point noon = resPoint({245, 1300}, {129.85, 659}, {129.85, 689}, {159.25, 845}, {159.25, 845});
    // The easing carries the sun a little past its resting point before it settles. The rays start
    // from the same place with the same movement, so the two stay together.
    const Action rise = ease(Ease::BackOut, moveTo(1, noon));
    place(sprite("WinAlert/sun.png"), at(245, 1198), kSunZOrder)->runAction(rise);
    Sprite* rays = place(sprite("WinAlert/shine.png"), at(245, 1198), kSunZOrder);
    rays->setScale(0.1f);
    rays->runAction(spawn(scaleTo(0.5f, 1), rise));
    // The spin runs as an action of its own, beside the growing and rising, so it does not depend
    // on when those end.
    rays->runAction(spin(3, 90));
}

void WinAlert::nextMenuItemAction() {
    // The map opens that level's start dialog when it comes up.
    gameUser().setShowingLevel(getLevel() + 1);
    closeMenuItemAction();
}

void WinAlert::restartMenuItemAction() {
    offerRetry();
    // The shine hangs on the dialog itself and not on the background node that callDismiss()
    // hides, so it has to be hidden separately.
    shineSprite->setVisible(false);
    if (PlayHost* play = playHost()) play->showCoinInfo();
}

void WinAlert::shareMenuItemAction() {
    if (PlayHost* play = playHost()) play->shareGame();
}

void WinAlert::shareSucceed() {
    // The pointer is cleared as the picture goes, so a second notification finds null and does
    // nothing.
    if (shareCoinsSprite) std::exchange(shareCoinsSprite, nullptr)->removeFromParent();
}
