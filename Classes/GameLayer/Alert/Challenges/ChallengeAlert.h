/// The list of timed challenges, opened at the one that matters most.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "GameLayer/Alert/Challenges/ChallengeDetailItem.h"
#include "GameLayer/Alert/Dialog.h"
#include "GameLayer/Common/Guide/GuideNewLayer.h"
#include "ZTKit/Views/ZTTableLayer.h"

class ChallengeCfg;
class ChallengeInfo;

class ChallengeAlert final : public Dialog,
                             public ChallengeDetailItemDelegate,
                             private zentar::ZTTableLayerDataSource,
                             public GuideNewLayerDelegate {
public:
    ChallengeAlert() : Dialog(2, {"Alert/ChallengeAlert", "Font/ChallengeNumFont", "Font/ChallengeTimeFont"}) {}
    static ChallengeAlert* create() { return build<ChallengeAlert>(); }

    // With either of these the map hears when the dialog has gone.
    /// Points at the running challenge once the dialog is up.
    bool getShowGuide() const { return m_showGuide; }
    void setShowGuide(bool show) { m_showGuide = show; }
    /// The map opened the dialog by itself.
    bool getIsGuide() const { return m_isGuide; }
    void setIsGuide(bool isGuide) { m_isGuide = isGuide; }
    /// The challenges in the list, by id.
    const std::map<int, const ChallengeInfo*>& getShowChallengeInfoes() const { return ShowChallengeInfoes; }

    void showActionDone() override;
    void dismissActionDone() override;
    /// Closes at any time, and without the close button's click.
    void onBackKey() override { AlertBase::onBackKey(); }  // NOLINT(bugprone-parent-virtual-call)

    void touched(GuideNewLayer* guide) override { guide->removeFromParent(); }
    void getReward(ChallengeDetailItem* item) override;

private:
    bool createView() override;
    static void initChallengeStats();
    void selectShowInfo();
    void scrollToMostRelevantRow(zentar::ZTTableLayer& table);
    int tableLayerNumberOfRows(zentar::ZTTableLayer& table) override;
    zentar::ZTTableLayerCell* tableLayerCellForRow(zentar::ZTTableLayer& table, int row) override;
    void playClaim(const ChallengeCfg& challenge);

    std::vector<int> sortedIds;
    zentar::ZTTableLayer* tableLayer = nullptr;
    std::map<int, const ChallengeInfo*> ShowChallengeInfoes;
    /// In the window: the running challenge's row, when the list opens at it.
    std::optional<engine::Rect> guideRect;
    engine::WeakPtr<engine::Node> m_guide;
    bool m_showGuide = false;
    bool m_isGuide = false;
};
