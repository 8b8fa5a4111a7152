#include "GameLayer/Tools/Views/EditorTabs.h"

#include "GameLayer/PlayLayer/Dots/DotSprite.h"
#include "GameLayer/Tools/Document/EditedBoard.h"
#include "GameLayer/Tools/Views/BoardCanvas.h"

using namespace engine;

namespace {

constexpr float kRowY = 75;

template <class Value>
auto with(void (EditedBoard::*paint)(int, Value), std::type_identity_t<Value> value) {
    return [paint, value](EditedBoard& board, int cell) { (board.*paint)(cell, value); };
}

Brush dotBrush(DotType type, Point position) {
    return {DotSprite::frameNameOf(type), position, with(&EditedBoard::paintDot, type)};
}

std::vector<Brush> terrainBrushes() {
    const auto paint = &EditedBoard::paintTerrain;
    return {
        {"普通", {90, kRowY}, with(paint, kTerrainNormal)}, {"入口", {190, kRowY}, with(paint, kTerrainEnter)},
        {"出口", {290, kRowY}, with(paint, kTerrainExit)},  {"大坑", {390, kRowY}, with(paint, kTerrainKeng)},
        {"空的", {490, kRowY}, with(paint, kTerrainNone)},
    };
}

std::vector<Brush> dotBrushes() {
    return {
        {"随机", {90, 125}, with(&EditedBoard::paintDot, kDotRandom)},
        {"空", {140, 125}, with(&EditedBoard::paintDot, kDotNone)},
        dotBrush(kDotRed, {190, 125}),
        dotBrush(kDotGreen, {240, 125}),
        dotBrush(kDotBrown, {290, 125}),
        dotBrush(kDotBlue, {340, 125}),
        dotBrush(kDotPurple, {390, 125}),
        dotBrush(kDotYellow, {440, 125}),
        dotBrush(kDotRainbow, {490, 125}),
        dotBrush(kDotBlack, {540, 125}),
        dotBrush(kDotKey, {590, 125}),
        dotBrush(kDotCrown, {640, 125}),
        dotBrush(kDotChihuo, {90, 85}),
        dotBrush(kDotPuzzle, {140, 85}),
    };
}

std::vector<Brush> effectBrushes() {
    const auto paint = &EditedBoard::paintEffect;
    const auto bomb = [] { return BoardCanvas::pictureOf({kDotYellow, kDotExtBomb}); };
    return {
        {"无特效", {90, kRowY}, with(paint, kDotExtNone)},
        {"Dots/stripe_1_1.png", {190, kRowY}, with(paint, kDotExtColumn)},
        {"Dots/stripe_2_2.png", {290, kRowY}, with(paint, kDotExtRow)},
        {{}, {390, kRowY}, with(paint, kDotExtBomb), bomb},
        {"GameRes/lock.png", {490, kRowY}, &EditedBoard::paintChain},
    };
}

std::vector<Brush> iceBrushes() {
    const auto paint = &EditedBoard::paintIce;
    return {
        {"没有！", {90, kRowY}, with(paint, kTerrainEffectNone)},
        {"GameRes/ice1.png", {190, kRowY}, with(paint, kTerrainEffectIce)},
        {"GameRes/ice2.png", {290, kRowY}, with(paint, kTerrainEffectDoubleIce)},
        {"GameRes/ice3.png", {390, kRowY}, with(paint, kTerrainEffectTripleIce)},
    };
}

std::vector<Brush> wallBrushes() {
    const auto paint = &EditedBoard::paintWall;
    return {
        {"没有！", {90, kRowY}, with(paint, kBoardNone)},
        {"底部", {190, kRowY}, with(paint, kBoardBottom)},
        {"右边", {290, kRowY}, with(paint, kBoardRight)},
    };
}

std::vector<Brush> balloonBrushes() {
    return {
        dotBrush(kDotBalloon, {90, kRowY}),
        dotBrush(static_cast<DotType>(kDotBalloon + 1), {190, kRowY}),
        dotBrush(kDotBalloonLast, {290, kRowY}),
    };
}

std::vector<Brush> portalBrushes() {
    return {
        {"增加！", {90, kRowY}},
        {"删除！", {190, kRowY}, &EditedBoard::removePortal},
    };
}

std::vector<Brush> frozenBrushes() {
    const auto paint = &EditedBoard::paintFrozen;
    return {
        {frozenImagePath(1), {90, kRowY}, with(paint, 1)},
        {frozenImagePath(2), {190, kRowY}, with(paint, 2)},
        {frozenImagePath(3), {290, kRowY}, with(paint, 3)},
        {"无", {390, kRowY}, with(paint, 0)},
    };
}

}  // namespace

std::vector<EditorTab> editorTabs() {
    return {
        {.title = "地形", .x = 90, .brushes = terrainBrushes(), .reset = &EditedBoard::resetTerrain},
        {.title = "点点", .x = 160, .brushes = dotBrushes(), .brushScale = 0.5f},
        {.title = "特效", .x = 230, .brushes = effectBrushes()},
        {.title = "冰块", .x = 300, .brushes = iceBrushes()},
        {.title = "木板", .x = 370, .brushes = wallBrushes()},
        {.title = "气球", .x = 440, .brushes = balloonBrushes()},
        {.title = "传送", .x = 510, .brushes = portalBrushes()},
        {.title = "冰箱", .x = 580, .brushes = frozenBrushes(), .reset = &EditedBoard::resetFrozen},
    };
}
