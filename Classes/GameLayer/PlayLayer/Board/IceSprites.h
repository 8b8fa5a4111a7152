/// The ice that lies under the dots, and how it breaks.
#pragma once

#include <map>

namespace engine {
class Sprite;
}
class PlayLayer;

class IceSprites {
public:
    explicit IceSprites(PlayLayer& layer) : m_layer(layer) {}

    void initTerrainEffect();
    /// Shows that the cell has lost a layer; the rules have already taken it.
    void iceSpriteDis(int cell);
    /// The ice sprite of each cell that still has ice.
    const std::map<int, engine::Sprite*>& getIceSpriteDic() const { return m_pIceSprites; }

private:
    int layersAt(int cell) const;
    engine::Sprite* addIce(int cell, int layers);

    PlayLayer& m_layer;
    std::map<int, engine::Sprite*> m_pIceSprites;
};
