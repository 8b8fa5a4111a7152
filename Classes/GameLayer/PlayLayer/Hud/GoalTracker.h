/// The goal panel of the title bar, which counts each collected piece when it has flown to its icon.
#pragma once

#include <optional>
#include <string_view>

#include "GameLayer/Common/Widgets/GoalPanel.h"

class PlayLayer;

class GoalTracker {
public:
    explicit GoalTracker(PlayLayer& layer) : m_layer(layer) {}

    void initTarget();
    /// Follows the score and the needs; the other counts wait for their flights.
    void refresh();
    GoalPanel& getPanel() { return *m_panel; }

    /// These do nothing on a level without that goal.
    void showDotCollectEffect(int cell, DotType type);
    void showIceCollectEffect(int cell);

private:
    using Item = GoalPanel::Item;

    float flightSeconds(int cell, const Item& item) const;
    engine::Sprite* launch(std::string_view frame, int cell, const Item& item);
    void showDotCollectCallback(Item& item);
    void showIceCollectCallback(Item& item);
    void countTo(Item& item, int count);
    engine::Sprite& iconOf(const Item& item) const;
    int needOf(const Item& item) const;

    PlayLayer& m_layer;
    std::optional<GoalPanel> m_panel;
};
