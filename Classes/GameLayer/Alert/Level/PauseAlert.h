/// The dialog of the pause button: sound switches, and resuming, restarting or leaving the level.
#pragma once

#include "GameLayer/Alert/Dialog.h"

class PauseAlert final : public Dialog {
public:
    PauseAlert() : Dialog(1, {"Alert/PauseAlert"}) {}
    static PauseAlert* create() { return build<PauseAlert>(); }

    void dismissActionDone() override;

private:
    bool createView() override;

    void resumeMenuItemAction() { closeMenuItemAction(); }
    void restartMenuItemAction();
    void menuMenuItemAction();
    bool hasPlayerStarted() const;

    bool m_restarts = false;
};
