/// The map's button of the challenges: a small red dot for one running, a count for those that can be claimed.
#pragma once

#include "GameLayer/MapLayer/Hud/FeatureButton.h"

class ChallengeButton final : public FeatureButton {
public:
    /// It is hidden during the first levels.
    ChallengeButton();

    void refreshChallengeNum();

private:
    engine::Node* m_pChallengeDot;
};
