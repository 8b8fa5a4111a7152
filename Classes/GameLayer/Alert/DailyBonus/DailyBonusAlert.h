/// The daily bonus: its calendar, and below it the claim, the wait for the next one, or the wait for the server.
#pragma once

#include "GameLayer/Alert/DailyBonus/DailyGiftDialog.h"

class DailyBonusCalendar;

class DailyBonusAlert final : public DailyGiftDialog {
public:
    enum class State { Connecting, Retry, Claim, Countdown };

    DailyBonusAlert()
        : DailyGiftDialog(12, {"Alert/DailyBonusAlert", "Font/DailyBonusCountFont", "Font/DailyBonusTimeFont"}) {}
    static DailyBonusAlert* create() { return build<DailyBonusAlert>(); }

    State getState() const { return m_state; }
    void dismissActionDone() override;

private:
    bool createView() override;
    void addStateViews();
    /// Its observations end as it leaves the scene, as every dialog's do.
    void onEnter() override;

    void refreshUI();
    void refreshItem();
    void refreshButton();
    /// Shows the elements of that state and hides those of the others.
    void showState(State state);
    void updateCoolTime();

    void showConnecting() { connectingPanel->setVisible(true); }
    void hiddenConnecting() { connectingPanel->setVisible(false); }
    void showRetryButton();
    void hiddenRetryButton();
    void showCollectButton();
    void hiddenCollectButton();
    void showCoolTime();
    void hiddenCoolTime();

    void didLoadServerTime() { refreshUI(); }
    void loadServerTimeFailed() { showState(State::Retry); }

    void getRewardMenuItemAction();
    void retryAction();
    void desMenuItemAction();

    State m_state = State::Connecting;
    // What each state shows below the calendar.
    engine::Node* connectingPanel = nullptr;
    engine::Node* networkText = nullptr;
    engine::MenuItem* retryItem = nullptr;
    engine::MenuItem* claimItem = nullptr;
    engine::Node* countdownPanel = nullptr;
    zentar::ZTLabelSpriteFrame* countdownLabel = nullptr;

    DailyBonusCalendar* gridNode = nullptr;
    engine::MenuItem* todayItem = nullptr;
    /// A lucky day was claimed, and its gift follows the dismissal.
    bool giftPending = false;
    int giftStep = 0;
};
