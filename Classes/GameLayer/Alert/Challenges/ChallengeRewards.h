/// A challenge's rewards as pictures: in its row, and over the whole window once they are claimed.
#pragma once

#include <vector>

#include "engine/scene/ColorLayer.h"

class ChallengeCfg;

/// Adds a picture with its amount for each reward, as a row about the centre, and returns them.
/// A reward of an unknown kind leaves a gap, and its place in the list is null.
std::vector<engine::Node*> placeRewards(engine::Node& parent, const ChallengeCfg& challenge, engine::Point centre,
                                        float gap);

/// Shows the rewards for three seconds, swallowing every touch, and removes itself.
class PlayAniLayer final : public engine::ColorLayer {
public:
    PlayAniLayer(const ChallengeCfg& challenge, float gap);

    bool onTouchBegan(const engine::Touch&) override { return true; }
};
