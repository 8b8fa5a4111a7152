/*
 * Draws a second, larger copy of some map pages and of one house, clipped to the shape of the
 * lens. Each visit in view first moves the stencil and the copies to match the glass, then draws.
 * Positions are reckoned in the strip's coordinates, which holds while this node sits at the
 * strip's origin.
 */
#include "GameLayer/MapLayer/Scenery/Magnifier.h"

#include "GameLayer/Common/Pictures.h"
#include "GameLayer/MapLayer/Scenery/MapPages.h"
#include "ZTKit/Screen/ZTResValue.h"
#include "engine/scene/View.h"

using namespace engine;

namespace {

constexpr float kMagnification = 1.2f;
constexpr float kLensAlphaThreshold = 0.05f;

Sprite* mapPicture(const std::string& file) {
    Sprite* picture = Sprite::createWithFile(file);
    picture->setScale(mapPictureScale());
    return picture;
}

}  // namespace

Magnifier::Magnifier(Sprite* glass, Sprite* house)
    : ClippingNodeFixed(mapPicture(mapPictureFile("stencil"))),
      m_glass(glass),
      m_house(house),
      m_lensOffset(zentar::resPoint({363, 374}, {153, 155}, {181, 189})),
      m_pGlassContent(addChild(Node::create())),
      m_pGlassStencil(static_cast<Sprite*>(getStencil())) {
    setAlphaThreshold(kLensAlphaThreshold);
    m_pGlassContent->setScale(kMagnification);
    addPagesBehindLens();
    // Added after the pages so that it covers them. The picture is fixed, so the house passed in
    // has to be the one drawn from house5.
    m_houseCopy = m_pGlassContent->addChild(mapPicture(mapPictureFile("house5")));
}

void Magnifier::visit(Renderer& renderer, const Transform& parent) {
    if (!parent.apply(m_glass->boundingBox()).intersects({{}, winSize()})) return;
    updateForGlass();
    ClippingNodeFixed::visit(renderer, parent);
}

// Done once, as the decorations move the glass sideways only. With a window 1000 high and a glass
// from 7800 to 8300, pages 8 and 9 go to 7000 and 8000.
void Magnifier::addPagesBehindLens() {
    const Rect glass = m_glass->boundingBox();
    const float pageHeight = winSize().height;
    const auto pageAt = [&](float y) { return static_cast<int>(y / pageHeight) + 1; };
    for (int page = pageAt(glass.minY()); page <= pageAt(glass.maxY()); ++page) {
        placeOn(m_pGlassContent, anchored(mapPicture(mapPageFile(page)), kAnchorBottomLeft),
                {0, pageHeight * static_cast<float>(page - 1)});
    }
}

void Magnifier::updateForGlass() {
    // With the lens at x 400 the content goes to -80: x 400 is drawn at 1.2 * 400 - 80 = 400, and
    // x 410 at 412.
    const Point lens = m_glass->boundingBox().origin + m_lensOffset;
    m_pGlassStencil->setPosition(lens);
    // The point under the middle of the lens stays where it is, and all else spreads out from it.
    m_pGlassContent->setPosition(lens * (1 - kMagnification));
    m_houseCopy->setPosition(m_house->getPosition());
}
