/// The rows of the challenges' table.
#pragma once

#include "GameLayer/Alert/DialogRow.h"

class ChallengeDetailItem;
struct ChallengeCfg;
struct ChallengeInfo;

/// Hears of a row's claim once it has been paid.
class ChallengeDetailItemDelegate {
public:
    virtual ~ChallengeDetailItemDelegate() = default;
    virtual void getReward(ChallengeDetailItem* /*item*/) {}
};

/// One challenge: what opens it, or its goal, its rewards and how it stands.
class ChallengeDetailItem final : public DialogRow {
public:
    /// The delegate outlives the row.
    ChallengeDetailItem(const Dialog& dialog, const ChallengeCfg& challenge, ChallengeInfo& info,
                        ChallengeDetailItemDelegate& delegate);

    /// The challenge's id.
    int getIndex() const;
    const ChallengeCfg& getChallenge() const { return m_challenge; }

private:
    void showLock();
    void refreshUI();
    engine::Node* timePanel();
    void updateForLeftTime();
    void claimMenuItemAction();

    const ChallengeCfg& m_challenge;
    ChallengeInfo& m_info;
    ChallengeDetailItemDelegate& m_delegate;
    engine::Node* m_status = nullptr;
    zentar::ZTLabelSpriteFrame* timeLabel = nullptr;
};

/// The row that ends the list.
class ComingChallengeItem final : public DialogRow {
public:
    explicit ComingChallengeItem(const Dialog& dialog);

private:
    void setComing();
};
