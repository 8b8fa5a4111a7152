/*
 * Builds the table from which the palette lays out its tabs and brushes. Each helper lists the
 * brushes of one tab, and `editorTabs` joins them with the tab's title and place. A brush holds a
 * pointer to a `Palette` member rather than a value, so the number it records is found in that
 * member. The palette finds a tab by its number, so a row out of order would open the wrong tab.
 */
#include "GameLayer/Tools/Views/EditorTabs.h"

#include "GameLayer/PlayLayer/Dots/DotSprite.h"
#include "GameLayer/Tools/ConfigLayer.h"
#include "GameLayer/Tools/Views/BoardCanvas.h"
#include "GameLayer/Tools/Views/Palette.h"

using namespace engine;

namespace {

constexpr float kRowY = 75;

// The palette takes a face for a picture only if it ends in ".png", and shows any other as words.
std::string dotFace(DotType type) {
    return DotSprite::frameNameOf(type);
}

// The words read normal, entrance, exit, pit and empty. The last brush also decides where the
// reset item stands: 100 to its right, at x 590.
std::vector<Brush> terrainBrushes() {
    return {
        {"普通", {90, kRowY}, &Palette::chooseTerrainNormal}, {"入口", {190, kRowY}, &Palette::chooseTerrainEnter},
        {"出口", {290, kRowY}, &Palette::chooseTerrainExit},  {"大坑", {390, kRowY}, &Palette::chooseTerrainKeng},
        {"空的", {490, kRowY}, &Palette::chooseTerrainEmpty},
    };
}

// These stand 50 apart, half the spacing of the other tabs, and in two rows; the tab's brush scale
// of 0.5 goes with that.
std::vector<Brush> dotBrushes() {
    return {
        {"随机", {90, 125}, &Palette::chooseDotRandom},
        {"空", {140, 125}, &Palette::chooseDotEmpty},
        {dotFace(kDotRed), {190, 125}, &Palette::chooseDotRed},
        {dotFace(kDotGreen), {240, 125}, &Palette::chooseDotGreen},
        {dotFace(kDotBrown), {290, 125}, &Palette::chooseDotBrown},
        {dotFace(kDotBlue), {340, 125}, &Palette::chooseDotBlue},
        {dotFace(kDotPurple), {390, 125}, &Palette::chooseDotPurple},
        {dotFace(kDotYellow), {440, 125}, &Palette::chooseDotYellow},
        {dotFace(kDotRainbow), {490, 125}, &Palette::chooseDotRainbow},
        {dotFace(kDotBlack), {540, 125}, &Palette::chooseDotRock},
        {dotFace(kDotKey), {590, 125}, &Palette::chooseDotKey},
        {dotFace(kDotCrown), {640, 125}, &Palette::chooseDotCrown},
        {dotFace(kDotChihuo), {90, 85}, &Palette::chooseChihuo},
        {dotFace(kDotPuzzle), {140, 85}, &Palette::choosePuzzle},
    };
}

std::vector<Brush> effectBrushes() {
    // Must build a new picture at each call, since the palette calls it twice, once for each face
    // of the menu item.
    const auto bomb = [] {
        DotCfg yellowBomb = DotCfg::create(kDotYellow);
        yellowBomb.setExtType(kDotExtBomb);
        return BoardCanvas::pictureOf(yellowBomb);
    };
    // The bomb brush has no face of its own, as `composeFace` is looked at first.
    return {
        {"无特效", {90, kRowY}, &Palette::chooseEffectNone},
        {"Dots/stripe_1_1.png", {190, kRowY}, &Palette::chooseEffectColumn},
        {"Dots/stripe_2_2.png", {290, kRowY}, &Palette::chooseEffectRow},
        {{}, {390, kRowY}, &Palette::chooseEffectCircle, bomb},
        {"GameRes/lock.png", {490, kRowY}, &Palette::chooseChain},
    };
}

std::vector<Brush> iceBrushes() {
    return {
        {"没有！", {90, kRowY}, &Palette::chooseIceNone},
        {"GameRes/ice1.png", {190, kRowY}, &Palette::chooseIce},
        {"GameRes/ice2.png", {290, kRowY}, &Palette::chooseDoubleIce},
        {"GameRes/ice3.png", {390, kRowY}, &Palette::chooseTripleIce},
    };
}

// The words read none, bottom and right. No brush is needed for the top or the left, which are the
// bottom or the right of a neighbour.
std::vector<Brush> wallBrushes() {
    return {
        {"没有！", {90, kRowY}, &Palette::chooseBoardNone},
        {"底部", {190, kRowY}, &Palette::chooseBoradBottom},
        {"右边", {290, kRowY}, &Palette::chooseBoardRight},
    };
}

// The middle level is written as the value after `kDotBalloon`, here and in `chooseBalloonLevel2`;
// change the two together.
std::vector<Brush> balloonBrushes() {
    return {
        {dotFace(kDotBalloon), {90, kRowY}, &Palette::chooseBalloonLevel1},
        {dotFace(static_cast<DotType>(kDotBalloon + 1)), {190, kRowY}, &Palette::chooseBalloonLevel2},
        {dotFace(kDotBalloonLast), {290, kRowY}, &Palette::chooseBalloonLevel3},
    };
}

std::vector<Brush> portalBrushes() {
    return {
        {"增加！", {90, kRowY}, &Palette::chooseAddPortal},
        {"删除！", {190, kRowY}, &Palette::chooseDeletePortal},
    };
}

// "None" stands last, so the tab opens with level 1 in hand, while the ice and wall tabs open with
// their "none" brush.
std::vector<Brush> frozenBrushes() {
    return {
        {FrozenCfg::getImagePath(1), {90, kRowY}, &Palette::chooseFrozenLevel1},
        {FrozenCfg::getImagePath(2), {190, kRowY}, &Palette::chooseFrozenLevel2},
        {FrozenCfg::getImagePath(3), {290, kRowY}, &Palette::chooseFrozenLevel3},
        {"无", {390, kRowY}, &Palette::chooseFrozenNo},
    };
}

}  // namespace

// Titles stand 70 apart. A tab without `.reset` keeps the null default and gets no reset item;
// only the terrain and the frozen tab have one.
std::vector<EditorTab> editorTabs() {
    return {
        {.title = "地形",
         .x = 90,
         .choose = &Palette::chooseTerrain,
         .brushes = terrainBrushes(),
         .reset = &ConfigLayer::resetTerrain},
        {.title = "点点", .x = 160, .choose = &Palette::chooseDotTab, .brushes = dotBrushes(), .brushScale = 0.5f},
        {.title = "特效", .x = 230, .choose = &Palette::chooseEffectTab, .brushes = effectBrushes()},
        {.title = "冰块", .x = 300, .choose = &Palette::chooseIceTab, .brushes = iceBrushes()},
        {.title = "木板", .x = 370, .choose = &Palette::chooseBoardTab, .brushes = wallBrushes()},
        {.title = "气球", .x = 440, .choose = &Palette::chooseBalloonTab, .brushes = balloonBrushes()},
        {.title = "传送", .x = 510, .choose = &Palette::choosePortalTab, .brushes = portalBrushes()},
        {.title = "冰箱",
         .x = 580,
         .choose = &Palette::chooseFrozenTab,
         .brushes = frozenBrushes(),
         .reset = &ConfigLayer::resetFrozen},
    };
}
