/// Announces a booster for use in play, which the level just reached has unlocked.
#pragma once

#include "GameLayer/Alert/Gifts/WelcomeAlert.h"

class WelcomeItemAlert final : public WelcomeAlert {
public:
    explicit WelcomeItemAlert(int boosterId)
        : WelcomeAlert(7, {"Alert/WelcomeItemAlert", "Alert/BuyItemAlert"}), m_boosterId(boosterId) {}
    static WelcomeItemAlert* create(int boosterId) { return build<WelcomeItemAlert>(boosterId); }

private:
    bool createView() override;

    int m_boosterId;
};
