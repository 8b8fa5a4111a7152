/// The top of the play scene: the bar, the moves left with their warning, and the pause button.
#pragma once

namespace engine {
class Menu;
class Sprite;
}  // namespace engine
class AnimatedLabel;
class PlayLayer;

class TitleBar {
public:
    explicit TitleBar(PlayLayer& layer) : m_layer(layer) {}

    void build();
    void refresh();
    AnimatedLabel* getMovesLabel() const { return m_pMovesLabel; }
    float getHeight() const;

private:
    void showLast5Effect(bool on);

    PlayLayer& m_layer;
    engine::Sprite* m_bar = nullptr;
    AnimatedLabel* m_pMovesLabel = nullptr;
    /// Holds the pause button.
    engine::Menu* m_pTopMenu = nullptr;
    engine::Sprite* m_pLast5Effect = nullptr;
};
