/// One step of a level's tutorial: it explains, points, and lets through only the touches that the step asks for.
#pragma once

#include "GameLayer/Common/Guide/GuideOverlay.h"
#include "Model/GameData/Config/GuideCfg.h"

class PlayLayer;

class GuideLayer final : public GuideOverlay {
public:
    GuideLayer(GuideCfg step, PlayLayer& playLayer);
    static GuideLayer* create(const GuideCfg& step, PlayLayer& playLayer) {
        return engine::make<GuideLayer>(step, playLayer);
    }

    int getID() const { return m_step.getID(); }
    void setID(int id) { m_step.setID(id); }
    /// The scene whose board the step is about.
    PlayLayer* getPlayLayer() const { return m_pPlayLayer; }
    void setPlayLayer(PlayLayer* playLayer) { m_pPlayLayer = playLayer; }
    /// Whether the bubble slides in when the layer enters.
    bool getAnimated() const { return m_animated; }
    void setAnimated(bool animated) { m_animated = animated; }
    /// Where touches reach the board.
    const engine::Rect& getTouchArea() const { return m_touchArea; }
    void setTouchArea(const engine::Rect& touchArea) { m_touchArea = touchArea; }

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void onEntryFinished() override;

    void addShadow();
    void addHand();
    void addSkipButton();
    void addFixedArrow();
    void onSkipMenuItemAction();

    GuideCfg m_step;
    PlayLayer* m_pPlayLayer;
    engine::Rect m_touchArea;
    bool m_animated = false;
};
