/// The map's button for inviting friends, which carries a heap of coins until their reward has been paid.
#pragma once

#include "GameLayer/MapLayer/Hud/FeatureButton.h"

class InviteButton final : public FeatureButton {
public:
    explicit InviteButton(bool isBelowChallenges);

    /// Drops the coins, and closes up the room that they took.
    void showRewardPaid();

private:
    engine::Node* m_pInviteCoins;
};
