/// Asks whether to give up a level that has been begun, and the life spent on it.
#pragma once

#include "GameLayer/Alert/Dialog.h"

class ExitAlert final : public Dialog {
public:
    explicit ExitAlert(Dialog* opener) : Dialog(5, {"Alert/ExitAlert"}), m_opener(opener) {}
    /// Resuming takes the opener away too, and goes straight back to the level.
    static ExitAlert* create(Dialog* opener = nullptr) { return build<ExitAlert>(opener); }

    /// Whether the menu button leads to the level's start instead of the map.
    bool getIsRestart() const { return m_isRestart; }
    void setIsRestart(bool restart) { m_isRestart = restart; }

    void closeMenuItemAction() override;

private:
    bool createView() override;

    void exitMenuItemAction();
    void leaveForMap();
    void offerRestart(int level);
    /// Returns whether the player gets to see any.
    bool showMissionTips() const;

    engine::WeakPtr<Dialog> m_opener;
    bool m_isRestart = false;
};
