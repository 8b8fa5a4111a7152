/// Announces a booster for use in play, which the level just reached has unlocked.
#pragma once

#include "GameLayer/Alert/Gifts/WelcomeAlert.h"

class WelcomeItemAlert final : public WelcomeAlert {
public:
    explicit WelcomeItemAlert(int booster)
        : WelcomeAlert(7, {"Alert/WelcomeItemAlert", "Alert/BuyItemAlert"}), boosterId(booster) {}
    static WelcomeItemAlert* create(int boosterId) { return build<WelcomeItemAlert>(boosterId); }

private:
    bool createView() override;
    /// The confirm button does as the close button does.
    void sweetMenuItemAction() { closeMenuItemAction(); }

    int boosterId;
};
