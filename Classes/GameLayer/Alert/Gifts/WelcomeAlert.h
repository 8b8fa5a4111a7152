/// A dialog that greets the player on reaching a new level; the avatar walks there once it has gone.
#pragma once

#include "GameLayer/Alert/Dialog.h"
#include "GameLayer/Common/MapHost.h"

class WelcomeAlert : public Dialog {
public:
    void dismissActionDone() override {
        if (MapHost* map = mapHost()) {
            map->refreshCoinAndLiveInfo();
            map->showHeadMoveAni();
        }
        AlertBase::dismissActionDone();
    }

protected:
    using Dialog::Dialog;
};
