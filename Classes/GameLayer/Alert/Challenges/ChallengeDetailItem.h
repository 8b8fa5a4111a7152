/// The rows of the challenges' table.
#pragma once

#include "GameLayer/Alert/DialogRow.h"

class ChallengeDetailItem;
class ChallengeCfg;
class ChallengeInfo;

/// Hears of a row's claim once it has been paid.
class ChallengeDetailItemDelegate {
public:
    virtual ~ChallengeDetailItemDelegate() = default;
    virtual void getReward(ChallengeDetailItem* /*item*/) {}
};

/// One challenge: what opens it, or its goal, its rewards and how it stands. Or the row that ends the list.
class ChallengeDetailItem final : public DialogRow {
public:
    /// The delegate outlives the row.
    ChallengeDetailItem(const Dialog& dialog, const ChallengeCfg& challenge, ChallengeInfo& info,
                        ChallengeDetailItemDelegate& delegate);
    /// The row that ends the list, of challenges still to come.
    ChallengeDetailItem(const Dialog& dialog, ChallengeDetailItemDelegate& delegate);

    /// The challenge's id; -1 on the row that ends the list.
    int getIndex() const;
    /// Not on the row that ends the list.
    const ChallengeCfg& getChallenge() const { return *m_challenge; }

private:
    void setComing();
    void showLock();
    void refreshUI();
    engine::Node* createTimePanel();
    void updateForLeftTime();
    void claimMenuItemAction();

    const ChallengeCfg* m_challenge = nullptr;
    ChallengeInfo* m_info = nullptr;
    ChallengeDetailItemDelegate& m_delegate;
    bool coming = false;
    /// While the challenge can be claimed.
    engine::MenuItem* claimItem = nullptr;
    // While it runs.
    zentar::ZTLabelSpriteFrame* timeLabel = nullptr;
    engine::Node* timePanel = nullptr;
};
