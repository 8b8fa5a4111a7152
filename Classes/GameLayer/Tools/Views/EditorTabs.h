/// The editor's eight tabs, each with the brushes that it lays out along the bottom of the window.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/MenuItem.h"

class ConfigLayer;
class Palette;

/// The tabs, numbered as the editor counts them.
enum EditorTabNumber : int {
    kTerrainTab = 1,
    kDotTab,
    kEffectTab,
    kIceTab,
    kBoardTab,
    kBalloonTab,
    kPortalTab,
    kFrozenTab,
};

/// A brush is a number whose meaning depends on its tab; most are the value that it lays on a cell.
/// A terrain brush lays the terrain one below its own number, so that 0 stays free.
inline constexpr int kTerrainBrushOffset = 1;
/// The effect brush that chains a dot; the others set a dot's special kind.
inline constexpr int kChainBrush = 4;
inline constexpr int kAddPortalBrush = 0;
inline constexpr int kDeletePortalBrush = 1;

struct Brush {
    /// Words, or the name of a picture.
    std::string face;
    engine::Point position;
    /// Records the brush; it is handed its own item.
    void (Palette::*choose)(engine::MenuItem* item);
    /// Draws a picture that is more than one frame.
    std::function<engine::Node*()> composeFace;
};

struct EditorTab {
    std::string title;
    float x = 0;
    /// Shows the tab.
    void (Palette::*choose)();
    /// The first is chosen with the tab.
    std::vector<Brush> brushes;
    float brushScale = 1;
    /// What the tab's reset item does, if it has one.
    void (ConfigLayer::*reset)() = nullptr;
};

/// In the order of their numbers.
std::vector<EditorTab> editorTabs();
