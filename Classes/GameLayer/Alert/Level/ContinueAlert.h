/// Offers five more moves to a player who has run out: free the first time, for coins ever after.
#pragma once

#include <string_view>

#include "GameLayer/Alert/Dialog.h"
#include "Model/GameData/Board/GameData.h"

class ContinueAlert final : public Dialog {
public:
    static constexpr int kPrice = 100;
    /// Called once the dialog has gone.
    using Answer = std::function<void(bool accepted)>;

    /// The scene keeps the sheets of the goal panel in use.
    ContinueAlert(ContinueAlertType type, const GameData& game, Answer answer);
    static ContinueAlert* create(ContinueAlertType type, const GameData& game, Answer answer) {
        return build<ContinueAlert>(type, game, std::move(answer));
    }

    ContinueAlertType getType() const { return m_type; }

    void closeMenuItemAction() override;
    void showActionDone() override;
    void dismissActionDone() override;
    void onBackKey() override;

private:
    bool createView() override;
    void initTarget();
    void showFirstGuide();

    void continueMenuItemAction();
    void openCoinShop();
    void pay() const;
    void takeFreeContinue();
    /// Sends the event under the key of this dialog's look.
    void report(std::string_view outOfMoves, std::string_view closeToWin) const;

    ContinueAlertType m_type;
    const GameData& m_game;
    Answer m_answer;
    bool m_isFree;
    bool m_accepted = false;
    engine::MenuItem* m_continueItem = nullptr;
    engine::WeakPtr<engine::Node> m_guideLayer;
};
