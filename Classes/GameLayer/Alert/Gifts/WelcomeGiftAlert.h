/// Presents the welcome gift of coins, which the map has credited already.
#pragma once

#include "GameLayer/Alert/Gifts/WelcomeAlert.h"

class WelcomeGiftAlert final : public WelcomeAlert {
public:
    WelcomeGiftAlert() : WelcomeAlert(11, {"Alert/WelcomeGiftAlert"}) {}
    static WelcomeGiftAlert* create() { return build<WelcomeGiftAlert>(); }

private:
    bool createView() override;
    void sweetMenuItemAction();
    void dismissCall() { dismiss(true); }
};
