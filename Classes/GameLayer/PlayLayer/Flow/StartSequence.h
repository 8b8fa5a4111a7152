/// What comes before the first move: the banner with the level's goal, and the boosters chosen for the level.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/time/Action.h"

class PlayLayer;

class StartSequence {
public:
    explicit StartSequence(PlayLayer& layer) : m_layer(layer) {}

    /// Runs the whole sequence, which ends in the first fall.
    void showStartGoal();

private:
    /// The banner has landed. It waits there with nothing more to say.
    void playReadyGo() {}
    /// The banner is gone again; the boosters come next.
    void showStartGoalFinish();
    void showPreItem();
    /// What the icon does once it has gathered with the others. The last one starts the fall.
    engine::Action deliveryOf(int boosterId, engine::Node& icon, bool isLast);
    void showPreItem2Second(engine::Node& icon, bool isLast);
    /// Flies to the point, has its effect, and goes.
    engine::Action landOn(engine::Point point, float seconds, std::function<void()> apply, bool startsTheFall);
    engine::Action vanish(bool startsTheFall);

    /// Up to so many different cells, at random, whose dots a booster may change.
    std::vector<int> pickCells(std::size_t count) const;
    bool isIndexNeedAvoid(int cell) const;

    PlayLayer& m_layer;
};
