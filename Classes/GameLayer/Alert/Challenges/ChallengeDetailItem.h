/// The rows of the challenges' table.
#pragma once

#include <functional>

#include "GameLayer/Alert/DialogRow.h"

struct ChallengeCfg;
struct ChallengeInfo;

/// One challenge: what opens it, or its goal, its rewards and how it stands.
class ChallengeDetailItem final : public DialogRow {
public:
    /// Hears of a claim once it has been paid.
    using GetReward = std::function<void(const ChallengeCfg&)>;

    ChallengeDetailItem(const Dialog& dialog, const ChallengeCfg& challenge, ChallengeInfo& info, GetReward getReward);

    int getIndex() const;

private:
    void showLock();
    void refreshUI();
    engine::Node* timePanel();
    void updateForLeftTime();
    void claimMenuItemAction();

    const ChallengeCfg& m_challenge;
    ChallengeInfo& m_info;
    GetReward m_getReward;
    engine::Node* m_status = nullptr;
    zentar::ZTLabelSpriteFrame* m_timeLabel = nullptr;
};

/// The row that ends the list.
class ComingChallengeItem final : public DialogRow {
public:
    explicit ComingChallengeItem(const Dialog& dialog);
};
