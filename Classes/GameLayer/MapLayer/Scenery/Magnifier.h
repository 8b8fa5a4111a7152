/// What is seen through the lens of the map's magnifying glass: the pages and the house behind it, enlarged.
#pragma once

#include "engine/sprites/Sprite.h"
#include "engine_extension/Effects/ClippingNodeFixed.h"

/// It goes at the origin of the strip, just below the glass.
class Magnifier final : public ClippingNodeFixed {
public:
    Magnifier(engine::Sprite* glass, engine::Sprite* house);

    /// Follows the glass and the house first, and costs nothing while the glass is out of view.
    void visit(engine::Renderer& renderer, const engine::Transform& parent) override;

private:
    void addPagesBehindLens();
    void updateForGlass();

    engine::RefPtr<engine::Sprite> m_glass;
    engine::RefPtr<engine::Sprite> m_house;
    engine::Point m_lensOffset;
    engine::Node* m_pGlassContent;
    engine::Sprite* m_pGlassStencil;
    engine::Sprite* m_houseCopy = nullptr;
};
