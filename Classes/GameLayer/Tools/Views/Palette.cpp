#include "GameLayer/Tools/Views/Palette.h"

#include "GameLayer/Common/Pictures.h"
#include "GameLayer/Tools/Views/ToolWidgets.h"

using namespace engine;

namespace {

constexpr float kTabRowY = 920;
/// From a tab's last brush.
constexpr Point kResetOffset{100, 0};
/// The marker stands clear of the brush inside it.
constexpr float kMarkerRoom = 1.35f;
constexpr std::string_view kMarker = "PlayLayerUI/selected.png";

MenuItem* itemFor(const Brush& brush) {
    if (brush.composeFace) return MenuItemSprite::create(brush.composeFace(), brush.composeFace());
    if (brush.face.ends_with(".png")) return MenuItemSprite::create(sprite(brush.face), sprite(brush.face));
    return TextItem::create(brush.face);
}

}  // namespace

Palette::Palette(ResetCallback onReset)
    : m_onReset(std::move(onReset)),
      m_pBrushSelected(addChild(sprite(kMarker))),
      m_pTabSelected(addChild(sprite(kMarker))),
      m_pTabMenu(addChild(toolMenu())),
      m_pPaletteMenu(addChild(toolMenu())) {
    for (const EditorTab& tab : m_tabs)
        placeOn(m_pTabMenu, TextItem::create(tab.title, [this, &tab] { chooseTab(tab); }), {tab.x, kTabRowY});
    chooseTab(m_tabs.front());
}

void Palette::setEnabled(bool enabled) {
    m_pTabMenu->setEnabled(enabled);
    m_pPaletteMenu->setEnabled(enabled);
}

void Palette::chooseTab(const EditorTab& tab) {
    m_pTabSelected->setPosition({tab.x, kTabRowY});
    m_pBrushSelected->setScale(tab.brushScale * kMarkerRoom);
    m_pPaletteMenu->removeAllChildren();
    for (const Brush& brush : tab.brushes) {
        MenuItem* item = placeOn(m_pPaletteMenu, itemFor(brush), brush.position);
        item->setScale(tab.brushScale);
        item->setCallback([this, &brush] { chooseBrush(brush); });
    }
    if (tab.reset) {
        placeOn(m_pPaletteMenu, TextItem::create("重置", [this, &tab] { m_onReset(tab.reset); }),
                tab.brushes.back().position + kResetOffset);
    }
    chooseBrush(tab.brushes.front());
}

void Palette::chooseBrush(const Brush& brush) {
    m_brush = &brush;
    m_pBrushSelected->setPosition(brush.position);
}
