/// What the rules may ask of the play scene.
#pragma once

#include <functional>
#include <vector>

#include "GameLayer/PlayLayer/Rules/DotView.h"
#include "Model/GameData/Board/GameData.h"

enum ActivityTaskType : int;

/// What the player must do to leave a step of the tutorial, as far as the rules can see it happen.
enum class GuideDeed { Swap, UseItem };

/// The class itself shows nothing and never calls back: it is the view of the headless rules. An arrow names the
/// operation of GameDataManager with which a scene goes on when its animation has ended.
class BoardView {
public:
    virtual ~BoardView() = default;

    // The pictures of the pieces.
    /// Null when the cell has none.
    virtual DotView* getDotView(int /*cell*/) { return nullptr; }
    /// The picture no longer stands for the cell, though it may still be on its way out.
    virtual void unregisterDotSprite(int /*cell*/) {}
    virtual void addDotSprite(int /*cell*/) {}
    virtual bool hasMovingDots() const { return false; }
    /// Forward -> `swapAniFinish`; back -> `dismiss`.
    virtual void swapDots(int /*a*/, int /*b*/, bool /*forward*/) {}
    /// -> `dismiss`, once the board has come to rest.
    virtual void beginToFall() {}
    /// Unless `now`, the picture is parked until an effect reaches it.
    virtual void DotSpriteDis(int /*cell*/, bool /*now*/) {}
    virtual void RainbowDotDis(int /*cell*/, DotType /*colour*/, bool /*now*/) {}
    virtual void iceSpriteDis(int /*cell*/) {}
    /// -> `dotsFall`.
    virtual void eatDots(int /*from*/, int /*to*/) {}
    /// Calls back so many seconds later, unless the scene has gone by then.
    virtual void runAfter(float /*seconds*/, const std::function<void()>& /*callback*/) {}

    // Input.
    virtual void stopTouch() {}
    virtual void restoreTouch() {}
    virtual void removeSelect() {}
    virtual void exitItemUse() {}

    // Counters.
    virtual void refreshUI() {}
    virtual void setProgressTarget(int /*score*/) {}
    /// The moves label swells to 1.3 in 0.2 s and comes back as fast.
    virtual void showExtraMoves() {}
    virtual void showCombo(int /*combo*/) {}
    virtual void removeCombo() {}
    virtual void showActivityTips(const std::vector<ActivityTaskType>&) {}
    /// Whether the lives filled up by themselves during the level.
    virtual bool getLiveIsFull() const { return false; }

    // Effects.
    virtual void showScore(int /*cell*/, int /*points*/, DotType /*colour*/) {}
    virtual void showDotEffect(int /*cell*/, DotType /*colour*/, DotExtType) {}
    virtual void showPuzzleDisEffect(int /*cell*/) {}
    virtual void showBoomEffect(int /*cell*/) {}
    virtual void showRocketEffect(int /*cell*/) {}
    /// -> `strikeWithCrayon`.
    virtual void showPencilEffect(int /*cell*/) {}

    // Banners and dialogs.
    virtual void showGood(int /*combo*/) {}
    virtual void showLast5Text() {}
    /// -> `gameFail` when `fail`; otherwise the scene goes on to `showRefreshDots`.
    virtual void showNomatch(bool /*fail*/) {}
    virtual void showRefreshDots() {}
    /// -> `lastDismiss`.
    virtual void showLastBouns() {}
    /// -> `gameWin`.
    virtual void showYouWin() {}
    /// -> `continueGame` or `gameFail`.
    virtual void showContinueAlert(ContinueAlertType) {}
    virtual void showWin(int /*score*/, bool /*showCoins*/, bool /*newRecord*/) {}
    virtual void showFail(int /*score*/) {}

    // The tutorial.
    /// Whether it is running.
    virtual bool getGuide() const { return false; }
    virtual void showGuide() {}
    /// Ends the running tutorial's step, if this is what the step was waiting for.
    virtual void nextGuideAfter(GuideDeed) {}
};
