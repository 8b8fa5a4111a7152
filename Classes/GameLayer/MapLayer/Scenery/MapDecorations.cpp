/*
 * Places the decorations of a fixed table on the strip and moves them sideways with the scroll
 * position, while their heights stay the same. createOneMovingSprites gives each its limits, from
 * which MoveByYSprite works out an x for a scroll position. movingSpriteComeIn makes the first
 * move as an animation, and setMovingSpritePos sets the later ones directly.
 */
#include "GameLayer/MapLayer/Scenery/MapDecorations.h"

#include "GameLayer/MapLayer/MapLayout.h"
#include "GameLayer/MapLayer/Scenery/Magnifier.h"
#include "GameLayer/MapLayer/Scenery/MapPages.h"
#include "GameLayer/MapLayer/Scenery/MoveByYSprite.h"
#include "engine/time/Actions.h"

using namespace engine;

namespace {

constexpr float kComeInSeconds = 0.8f;
// How far from the window's bottom edge it has slid all the way, and how far it has not begun to.
constexpr float kNearPixels = 1000;
constexpr float kFarPixels = 1500;

/// In the pixels of the painting.
struct Decoration {
    std::string_view name;
    MoveType moveType;
    // Where it stands while the scroll position is far off. Its y is also the middle of the scroll
    // range that brings it in.
    Point rest;
    float xInView;
};

/// The later is drawn over the earlier.
constexpr Decoration kDecorations[] = {
    {"tree3", MoveTypeLeft, {530, 1050}, 670},         {"house1", MoveTypeLeft, {216, 1060}, 390},
    {"tree2", MoveTypeRight, {1406, 1391}, 1411},      {"tree1", MoveTypeRight, {1506, 1088}, 1365},
    {"action", MoveTypeRight, {1406, 686}, 1351},      {"hanger", MoveTypeRight, {1506, 2550}, 1394},
    {"house3", MoveTypeLeft, {350, 3200}, 450},        {"mirror", MoveTypeLeft, {650, 3200}, 877},
    {"grass", MoveTypeRight, {1366, 4434}, 1316},      {"house2", MoveTypeRight, {1106, 5033}, 1054},
    {"light", MoveTypeRight, {1506, 4819}, 1478},      {"discstore", MoveTypeLeft, {246, 6854}, 420},
    {"phonograph", MoveTypeRight, {1506, 6406}, 1394}, {"cat", MoveTypeRight, {1206, 7766}, 1057},
    {"balloon", MoveTypeLeft, {316, 9839}, 426},       {"house4", MoveTypeRight, {1242, 8712}, 1042},
    {"bench", MoveTypeLeft, {204, 10385}, 246},        {"camera", MoveTypeLeft, {901, 11427}, 971},
    {"lighthouse", MoveTypeRight, {888, 11251}, 768},  {"house5", MoveTypeLeft, {425, 13421}, 605},
    {"glass", MoveTypeLeft, {476, 13934}, 656},        {"tree4", MoveTypeRight, {1514, 12738}, 1304},
    {"flower2", MoveTypeRight, {1250, 15020}, 1050},   {"flower1", MoveTypeLeft, {1000, 15455}, 1020},
    {"rain1", MoveTypeLeft, {150, 16062}, 220},        {"rain2", MoveTypeRight, {1470, 16062}, 1420},
    {"chair1", MoveTypeLeft, {350, 15101}, 461},
};

/// It stands at rest.
MoveByYSprite* createOneMovingSprites(const Decoration& decoration) {
    auto* sprite = MoveByYSprite::create(mapPictureFile(decoration.name), decoration.moveType);
    sprite->setScale(mapPictureScale());
    const Point rest{fromPainting(decoration.rest.x), fromPainting(decoration.rest.y)};
    sprite->setPosition(rest);

    // For MoveTypeLeft the resting x is the minimum and xInView the maximum; for the other side
    // they trade places. In painting pixels, house1 gets 216 and 390, and cat gets 1057 and 1206.
    sprite->setMinPosX(decoration.moveType == MoveTypeLeft ? rest.x : fromPainting(decoration.xInView));
    sprite->setMaxPosX(decoration.moveType == MoveTypeLeft ? fromPainting(decoration.xInView) : rest.x);
    // For house1, at 1060 in the painting, the four marks are -440, 60, 2060 and 2560: it slides
    // in between the first two, stays in view up to the third and is back at rest by the fourth.
    sprite->setEnterPosY(fromPainting(decoration.rest.y - kFarPixels));
    sprite->setEnterMaxPosY(fromPainting(decoration.rest.y - kNearPixels));
    sprite->setLeaveMaxPosY(fromPainting(decoration.rest.y + kNearPixels));
    sprite->setLeavePosY(fromPainting(decoration.rest.y + kFarPixels));
    return sprite;
}

}  // namespace

MapDecorations::MapDecorations(Node& strip) {
    createMovingSprites(strip);
}

void MapDecorations::createMovingSprites(Node& strip) {
    for (const Decoration& decoration : kDecorations) {
        MoveByYSprite* sprite = createOneMovingSprites(decoration);
        // Comes before the glass itself is added: at equal z-order the earlier child is drawn
        // first, so the enlarged picture lies under the glass. The glass must already have its
        // place and scale, which Magnifier reads when it is built.
        if (decoration.name == "glass") addScaleEffectForGlass(strip, sprite);
        m_sprites.push_back(strip.addChild(sprite, kStripZScenery));
    }
}

// Taking back() needs at least one sprite in the list, and Magnifier copies house5, so that entry
// has to stay directly before glass in the table.
void MapDecorations::addScaleEffectForGlass(Node& strip, Sprite* glass) {
    if (m_pGlassClipper) m_pGlassClipper->removeFromParent();
    // The glass is held over the house that comes just before it.
    m_pGlassClipper = strip.addChild(make<Magnifier>(glass, m_sprites.back()), kStripZScenery);
}

void MapDecorations::movingSpriteComeIn(float scrollY) {
    for (MoveByYSprite* sprite : m_sprites) {
        // The y is handed back unchanged because moveTo takes a whole point.
        const Point place{sprite->getPosXByMapPosY(scrollY), sprite->getPosition().y};
        sprite->runAction(ease(Ease::BackOut, moveTo(kComeInSeconds, place)));
    }
}

void MapDecorations::setMovingSpritePos(float scrollY) {
    for (MoveByYSprite* sprite : m_sprites) sprite->setPositionX(sprite->getPosXByMapPosY(scrollY));
}
