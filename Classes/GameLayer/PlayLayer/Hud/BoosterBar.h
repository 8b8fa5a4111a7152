/// The bottom of the play scene: the level's number and the boosters, or the description of the one that is armed.
#pragma once

#include <vector>

namespace engine {
class Node;
}
class ChooseItemButton;
class PlayLayer;

class BoosterBar {
public:
    static constexpr int kNoItem = -1;

    explicit BoosterBar(PlayLayer& layer) : m_layer(layer) {}

    void build();
    void refresh();
    /// Null for a booster that is still locked on this level.
    ChooseItemButton* getButton(int boosterId) const;

    /// Arms the booster: the bar gives way to its description, and a frame pulses round the board.
    void enterItemUse(int boosterId);
    void exitItemUse();
    int getCurrentItem() const { return m_nCurrentItem; }
    bool isArmed() const { return m_nCurrentItem != kNoItem; }

private:
    void addLevelBox();
    void addSlots();
    void itemAcion(int boosterId);
    engine::Node* createPulsingFrame(int boosterId) const;
    float descriptionHidingY() const;
    void beginSlide();
    void endSlide();

    PlayLayer& m_layer;
    engine::Node* m_pBottomFrame = nullptr;
    std::vector<ChooseItemButton*> m_buttons;
    engine::Node* m_pItemDescription = nullptr;
    engine::Node* m_pulsingFrame = nullptr;
    int m_nCurrentItem = kNoItem;
};
