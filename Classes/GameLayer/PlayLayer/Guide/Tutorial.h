/// Runs a level's chain of tutorial steps, the first time that the level is played.
#pragma once

#include <set>

#include "Model/GameData/Config/GuideCfg.h"

class GuideLayer;
class PlayLayer;

class Tutorial {
public:
    explicit Tutorial(PlayLayer& layer) : m_layer(layer) {}

    /// Decides whether the tutorial runs; from then on it counts as seen.
    void prepare();

    /// Whether it is running, or may yet.
    bool getGuide() const { return m_bGuide; }
    void setGuide(bool guide) { m_bGuide = guide; }
    int getWillShowGuideID() const { return m_nWillShowGuideID; }
    void setWillShowGuideID(int willShowGuideID) { m_nWillShowGuideID = willShowGuideID; }
    /// Null between steps.
    GuideLayer* getGuideLayer() const { return m_pGuideLayer; }
    /// The cells that some step of the chain highlights.
    const std::set<int>& getAvoidGuideArray() const { return m_pAvoidGuideArray; }

    /// Shows the step that is due, and ends the tutorial if there is none.
    void showGuide();
    /// Ends the present step.
    void nextGuide();
    /// The player has done this; a step that was waiting for it is over.
    void endStepIfItAwaits(GuideContinueType deed);
    void skipGuide();

private:
    void collectHighlightedCells();
    void removeGuideLayer();

    PlayLayer& m_layer;
    bool m_bGuide = true;
    int m_nWillShowGuideID = 1;
    GuideLayer* m_pGuideLayer = nullptr;
    std::set<int> m_pAvoidGuideArray;
    std::set<int> m_finishedSteps;  // A chain that comes back to one of them ends there.
};
