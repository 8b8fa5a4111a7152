/// The bottom of the play scene: the level's number and the boosters, or the description of the one that is armed.
#pragma once

#include <array>

namespace engine {
class Menu;
class Node;
}  // namespace engine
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
    void setCurrentItem(int boosterId) { m_nCurrentItem = boosterId; }
    bool isArmed() const { return m_nCurrentItem != kNoItem; }

private:
    /// The four buttons in the order of their boosters.
    std::array<ChooseItemButton*, 4> buttons() const {
        return {m_pItemButton1, m_pItemButton2, m_pItemButton3, m_pItemButton4};
    }
    void addLevelBox();
    void addSlots();
    void itemAcion(int boosterId);
    engine::Node* createPulsingFrame(int boosterId) const;
    float descriptionHidingY() const;
    void beginSlide();
    void endSlide();

    PlayLayer& m_layer;
    engine::Node* m_pBottomFrame = nullptr;
    engine::Menu* m_pItemMenu = nullptr;
    ChooseItemButton* m_pItemButton1 = nullptr;
    ChooseItemButton* m_pItemButton2 = nullptr;
    ChooseItemButton* m_pItemButton3 = nullptr;
    ChooseItemButton* m_pItemButton4 = nullptr;
    engine::Node* m_pItemDescription = nullptr;
    engine::Node* m_pulsingFrame = nullptr;
    int m_nCurrentItem = kNoItem;
};
