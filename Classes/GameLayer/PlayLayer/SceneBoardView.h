/// The play scene as the rules see it: hands each of their requests to the collaborator whose job it is.
#pragma once

#include "GameLayer/Common/Motions.h"
#include "GameLayer/PlayLayer/Dots/DotSprite.h"
#include "GameLayer/PlayLayer/Hud/LiveInfoSprite.h"
#include "GameLayer/PlayLayer/PlayLayer.h"
#include "GameLayer/PlayLayer/Rules/BoardView.h"
#include "engine_extension/Labels/AnimatedLabel.h"

// Turns each call of the rules into a call on one part of the play layer: sprites and their
// motion, clearing, ice, effects, banners, dialogs, score bar or tutorial. It holds no state but
// the reference to that layer and decides nothing about the game, so the rules can run against the
// BoardView interface without knowing the scene. Questions such as whether dots are moving or a
// guide is on are answered from the layer's parts at the moment of the call, not from a copy.
class SceneBoardView final : public BoardView {
public:
    // Keeps a reference without owning the layer, which must therefore outlive this view.
    explicit SceneBoardView(PlayLayer& layer) : m_layer(layer) {}

    DotView* getDotView(int cell) override { return m_layer.dots().getDotSprite(cell); }
    void unregisterDotSprite(int cell) override { m_layer.dots().getDotSpriteDic().remove(cell); }
    void addDotSprite(int cell) override { m_layer.motion().addDotSprite(cell); }
    // Dots count as moving for as long as the dictionary of moving dots has an entry.
    bool hasMovingDots() const override { return !m_layer.dots().getMovingDotsDic().empty(); }
    // Swapping passes true for the player's swap, and false with the two cells in reverse order
    // when the dots go back.
    void swapDots(int a, int b, bool forward) override { m_layer.motion().swapDots(a, b, forward); }
    void beginToFall() override { m_layer.motion().beginToFall(); }
    void DotSpriteDis(int cell, bool now) override { m_layer.clearing().DotSpriteDis(cell, now); }
    void RainbowDotDis(int cell, DotType colour, bool now) override {
        m_layer.clearing().RainbowDotDis(cell, colour, now);
    }
    void iceSpriteDis(int cell) override { m_layer.ice().iceSpriteDis(cell); }
    void eatDots(int from, int to) override { m_layer.motion().eatDots(from, to); }
    // The delay is an action run on the layer, so the callback depends on the layer still running
    // its actions.
    void runAfter(float seconds, const std::function<void()>& callback) override {
        m_layer.runAction(engine::after(seconds, callback));
    }

    void stopTouch() override { m_layer.stopTouch(); }
    void restoreTouch() override { m_layer.restoreTouch(); }
    void removeSelect() override { m_layer.removeSelect(); }
    void exitItemUse() override { m_layer.boosters().exitItemUse(); }

    void refreshUI() override { m_layer.refreshUI(); }
    void setProgressTarget(int score) override { m_layer.scoreBar().setProgressTarget(score); }
    // Plays an action on the moves label and changes neither its text nor the number of moves.
    void showExtraMoves() override { m_layer.hud().getMovesLabel()->runAction(pop(0.2f, 1.3f)); }
    void showCombo(int combo) override { m_layer.banners().showCombo(combo); }
    void removeCombo() override { m_layer.banners().removeCombo(); }
    void showActivityTips(const std::vector<ActivityTaskType>& types) override { m_layer.showActivityTips(types); }
    bool getLiveIsFull() const override { return m_layer.wallet().getLiveInfoSprite()->getLiveIsFull(); }

    void showScore(int cell, int points, DotType colour) override { m_layer.effects().showScore(cell, points, colour); }
    void showDotEffect(int cell, DotType colour, DotExtType ext) override {
        m_layer.effects().showDotEffect(cell, colour, ext);
    }
    void showPuzzleDisEffect(int cell) override { m_layer.effects().showPuzzleDisEffect(cell); }
    void showBoomEffect(int cell) override { m_layer.effects().showBoomEffect(cell); }
    void showRocketEffect(int cell) override { m_layer.effects().showRocketEffect(cell); }
    void showPencilEffect(int cell) override { m_layer.effects().showPencilEffect(cell); }

    void showGood(int combo) override { m_layer.banners().showGood(combo); }
    void showLast5Text() override { m_layer.banners().showLast5Text(); }
    void showNomatch(bool fail) override { m_layer.banners().showNomatch(fail); }
    void showRefreshDots() override { m_layer.banners().showRefreshDots(); }
    void showLastBouns() override { m_layer.banners().showLastBouns(); }
    void showYouWin() override { m_layer.banners().showYouWin(); }
    void showContinueAlert(ContinueAlertType type) override { m_layer.dialogs().showContinueAlert(type); }
    void showWin(int score, bool showCoins, bool newRecord) override {
        m_layer.dialogs().showWin(score, showCoins, newRecord);
    }
    void showFail(int score) override { m_layer.dialogs().showFail(score); }

    // TurnEnd asks this to hold the eaters back during a guide, except on one level, and to show
    // the guide again after a round.
    bool getGuide() const override { return m_layer.tutorial().getGuide(); }
    void showGuide() override { m_layer.tutorial().showGuide(); }
    void nextGuideAfter(GuideDeed deed) override {
        // Anything other than a swap is passed on as the use of an item, so a further GuideDeed
        // would need a case of its own here.
        m_layer.tutorial().endStepIfItAwaits(deed == GuideDeed::Swap ? kGuideContinueSwap : kGuideContinueUseItem);
    }

private:
    PlayLayer& m_layer;
};
