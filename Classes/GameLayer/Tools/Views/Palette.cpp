/*
 * Builds the row of tabs once and the brushes anew whenever a tab is chosen. A click on a tab runs
 * the member named in its table row, which leads to `chooseTab`; a click on a brush leads in the
 * same way to `chooseBrush`, which records and marks it. Opening a tab also takes its first brush
 * in hand, so that a number left from the former tab is not read with a new meaning.
 */
#include "GameLayer/Tools/Views/Palette.h"

#include "GameLayer/Common/Pictures.h"
#include "GameLayer/Tools/ConfigLayer.h"
#include "GameLayer/Tools/Views/ToolWidgets.h"

using namespace engine;

namespace {

constexpr float kTabRowY = 920;
/// From a tab's last brush.
constexpr Point kResetOffset{100, 0};
/// The marker stands clear of the brush inside it.
constexpr float kMarkerRoom = 1.35f;
constexpr std::string_view kMarker = "PlayLayerUI/selected.png";

// A menu item takes two faces, and a node can have only one parent, so each picture is made twice.
MenuItem* itemFor(const Brush& brush) {
    if (brush.composeFace) return MenuItemSprite::create(brush.composeFace(), brush.composeFace());
    if (brush.face.ends_with(".png")) return MenuItemSprite::create(sprite(brush.face), sprite(brush.face));
    return TextItem::create(brush.face);
}

}  // namespace

Palette::Palette(ConfigLayer* editor)
    : m_editor(editor),
      m_pBrushSelected(addChild(sprite(kMarker))),
      m_pTabSelected(addChild(sprite(kMarker))),
      m_pTabMenu(addChild(toolMenu())),
      m_pPaletteMenu(addChild(toolMenu())) {
    for (const EditorTab& tab : m_tabs)
        placeOn(m_pTabMenu, TextItem::create(tab.title, [this, &tab] { (this->*tab.choose)(); }), {tab.x, kTabRowY});
    chooseTerrain();
}

void Palette::setEnabled(bool enabled) {
    m_pTabMenu->setEnabled(enabled);
    m_pPaletteMenu->setEnabled(enabled);
}

void Palette::chooseTab(EditorTabNumber tab) {
    // Tab numbers start at 1 and the table at 0: `kIceTab`, 4, is found at index 3.
    const EditorTab& shown = m_tabs[tab - kTerrainTab];
    m_pTabSelected->setPosition({shown.x, kTabRowY});
    m_nCurTab = tab;
    m_pBrushSelected->setScale(shown.brushScale * kMarkerRoom);
    m_pPaletteMenu->removeAllChildren();
    std::vector<MenuItem*> items;
    for (const Brush& brush : shown.brushes) {
        MenuItem* item = placeOn(m_pPaletteMenu, itemFor(brush), brush.position);
        item->setScale(shown.brushScale);
        item->setCallback([this, item, choose = brush.choose] { (this->*choose)(item); });
        items.push_back(item);
    }
    if (shown.reset) {
        // The editor is captured itself: through a captured `this`, GCC 12's sanitized build calls it with a wrong one.
        placeOn(m_pPaletteMenu,
                TextItem::create("重置", [editor = m_editor, reset = shown.reset] { (editor->*reset)(); }),
                shown.brushes.back().position + kResetOffset);
    }
    (this->*shown.brushes.front().choose)(items.front());
}

// The item's position is relative to its menu and the marker's to the palette; the two agree
// because `toolMenu` puts the menu at the origin.
void Palette::chooseBrush(MenuItem* item, int brush) {
    m_pBrushSelected->setPosition(item->getPosition());
    m_nCurBrush = brush;
}
