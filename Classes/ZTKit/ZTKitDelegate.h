/// What the kit needs of the game that uses it.
#pragma once

#include "engine/core/Shared.h"

namespace zentar {

class ZTKitDelegate {
public:
    virtual ~ZTKitDelegate() = default;

    /// Whether the player has bought the removal of advertising.
    virtual bool didRemoveAds() const = 0;
    /// Adds to the player's coins and saves them at once: whoever pays them has noted them as paid, and never pays
    /// them again.
    virtual void creditCoins(int coins) = 0;

    /// Null until the game has set one, which it keeps alive for the run.
    static ZTKitDelegate* current() { return engine::shared<Slot>().delegate; }
    static void setCurrent(ZTKitDelegate* delegate) { engine::shared<Slot>().delegate = delegate; }

private:
    struct Slot {
        ZTKitDelegate* delegate = nullptr;
    };
};

}  // namespace zentar
