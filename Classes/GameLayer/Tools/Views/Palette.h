/// The row of tabs and the brushes of the chosen one, with a marker on the tab and on the brush in hand.
#pragma once

#include "GameLayer/Tools/Views/EditorTabs.h"
#include "engine/scene/Menu.h"

class Palette final : public engine::Node {
public:
    using ResetCallback = std::function<void(void (EditedBoard::*reset)())>;

    explicit Palette(ResetCallback onReset);

    const Brush& getBrush() const { return *m_brush; }
    void setEnabled(bool enabled);

private:
    void chooseTab(const EditorTab& tab);
    void chooseBrush(const Brush& brush);

    const std::vector<EditorTab> m_tabs = editorTabs();
    ResetCallback m_onReset;
    const Brush* m_brush = nullptr;
    engine::Node* m_pBrushSelected;
    engine::Node* m_pTabSelected;
    engine::Menu* m_pTabMenu;
    engine::Menu* m_pPaletteMenu;
};
