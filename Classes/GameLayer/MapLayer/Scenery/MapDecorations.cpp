#include "GameLayer/MapLayer/Scenery/MapDecorations.h"

#include "GameLayer/MapLayer/MapLayout.h"
#include "GameLayer/MapLayer/Scenery/Magnifier.h"
#include "GameLayer/MapLayer/Scenery/MapPages.h"
#include "GameLayer/MapLayer/Scenery/MoveByYSprite.h"
#include "engine/time/Actions.h"

using namespace engine;

namespace {

constexpr float kComeInSeconds = 0.8f;

/// In the pixels of the painting.
struct Decoration {
    std::string_view name;
    Point rest;
    float xInView;
};

/// The later is drawn over the earlier.
constexpr Decoration kDecorations[] = {
    {"tree3", {530, 1050}, 670},        {"house1", {216, 1060}, 390},     {"tree2", {1406, 1391}, 1411},
    {"tree1", {1506, 1088}, 1365},      {"action", {1406, 686}, 1351},    {"hanger", {1506, 2550}, 1394},
    {"house3", {350, 3200}, 450},       {"mirror", {650, 3200}, 877},     {"grass", {1366, 4434}, 1316},
    {"house2", {1106, 5033}, 1054},     {"light", {1506, 4819}, 1478},    {"discstore", {246, 6854}, 420},
    {"phonograph", {1506, 6406}, 1394}, {"cat", {1206, 7766}, 1057},      {"balloon", {316, 9839}, 426},
    {"house4", {1242, 8712}, 1042},     {"bench", {204, 10385}, 246},     {"camera", {901, 11427}, 971},
    {"lighthouse", {888, 11251}, 768},  {"house5", {425, 13421}, 605},    {"glass", {476, 13934}, 656},
    {"tree4", {1514, 12738}, 1304},     {"flower2", {1250, 15020}, 1050}, {"flower1", {1000, 15455}, 1020},
    {"rain1", {150, 16062}, 220},       {"rain2", {1470, 16062}, 1420},   {"chair1", {350, 15101}, 461},
};

MoveByYSprite* createOneMovingSprites(const Decoration& decoration) {
    const Point rest{fromPainting(decoration.rest.x), fromPainting(decoration.rest.y)};
    auto* sprite = MoveByYSprite::create(mapPictureFile(decoration.name), rest, fromPainting(decoration.xInView));
    sprite->setScale(mapPictureScale());
    return sprite;
}

}  // namespace

MapDecorations::MapDecorations(Node& strip) {
    for (const Decoration& decoration : kDecorations) {
        MoveByYSprite* sprite = createOneMovingSprites(decoration);
        // The glass is held over the house that comes just before it.
        if (decoration.name == "glass") strip.addChild(make<Magnifier>(sprite, m_sprites.back()), kStripZScenery);
        m_sprites.push_back(strip.addChild(sprite, kStripZScenery));
    }
}

void MapDecorations::movingSpriteComeIn(float scrollY) {
    for (MoveByYSprite* sprite : m_sprites) {
        const Point place{sprite->getPosXByMapPosY(scrollY), sprite->getPosition().y};
        sprite->runAction(ease(Ease::BackOut, moveTo(kComeInSeconds, place)));
    }
}

void MapDecorations::setMovingSpritePos(float scrollY) {
    for (MoveByYSprite* sprite : m_sprites) sprite->setPositionX(sprite->getPosXByMapPosY(scrollY));
}
