/// The map's settings: the sound switches, the ways to rating, help and support, and the game's version.
#pragma once

#include "GameLayer/Alert/Dialog.h"

class SettingAlert final : public Dialog {
public:
    SettingAlert() : Dialog(1, {"Alert/SettingAlert"}) {}
    static SettingAlert* create() { return build<SettingAlert>(); }

private:
    bool createView() override;
    void addVersion();

    void rateMenuItemAction();
    void helpMenuItemAction();
    static void supportMenuItemAction();
};
