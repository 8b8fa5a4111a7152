/// The pulse under the dot that the player has picked.
#pragma once

namespace engine {
class Sprite;
}
class PlayLayer;

class SelectionMarker {
public:
    explicit SelectionMarker(PlayLayer& layer) : m_layer(layer) {}

    /// Moves it to the cell; a piece that cannot be picked gets none.
    void show(int cell);
    void remove();
    engine::Sprite* getSelectSprite() const { return m_pSelectSprite; }

private:
    PlayLayer& m_layer;
    engine::Sprite* m_pSelectSprite = nullptr;
};
