/// The daily bonus: its calendar, and below it the claim, the wait for the next one, or the wait for the server.
#pragma once

#include <optional>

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
    void showState(State state);
    void updateCoolTime();

    void getRewardMenuItemAction();
    void retryAction();
    void desMenuItemAction();

    State m_state = State::Connecting;
    /// Each is visible in its state alone.
    std::vector<std::pair<State, engine::Node*>> m_stateViews;
    DailyBonusCalendar* m_gridNode = nullptr;
    engine::MenuItem* m_todayItem = nullptr;
    zentar::ZTLabelSpriteFrame* m_countdownLabel = nullptr;
    /// The lucky day whose gift follows the dismissal.
    std::optional<int> m_giftStep;
};
