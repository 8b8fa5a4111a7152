#include "GameLayer/MapLayer/Scenery/MoveByYSprite.h"

#include <algorithm>
#include <cmath>

#include "GameLayer/MapLayer/MapLayout.h"

using namespace engine;

namespace {

// How far from the window's bottom edge it has slid all the way, and how far it has not begun to.
constexpr float kNearPixels = 1000;
constexpr float kFarPixels = 1500;

}  // namespace

MoveByYSprite::MoveByYSprite(std::string_view file, Point rest, float xInView)
    : Sprite(frameFromFile(file)),
      m_rest(rest),
      m_xInView(xInView),
      m_nearDistance(fromPainting(kNearPixels)),
      m_farDistance(fromPainting(kFarPixels)) {
    setPosition(rest);
}

float MoveByYSprite::getPosXByMapPosY(float scrollY) const {
    const float slid = (m_farDistance - std::abs(scrollY - m_rest.y)) / (m_farDistance - m_nearDistance);
    return std::lerp(m_rest.x, m_xInView, std::clamp(slid, 0.f, 1.f));
}
