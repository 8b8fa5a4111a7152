/// The editor's eight tabs, each with the brushes that it lays out along the bottom of the window.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"

class EditedBoard;

struct Brush {
    /// Words, or the name of a picture.
    std::string face;
    engine::Point position;
    /// What a touch on a cell does. The brush that adds portals has none: it is dragged from cell to cell.
    std::function<void(EditedBoard&, int cell)> paint;
    /// Draws a picture that is more than one frame.
    std::function<engine::Node*()> composeFace;
};

struct EditorTab {
    std::string title;
    float x = 0;
    /// The first is chosen with the tab.
    std::vector<Brush> brushes;
    float brushScale = 1;
    /// What the tab's reset item does, if it has one.
    void (EditedBoard::*reset)() = nullptr;
};

std::vector<EditorTab> editorTabs();
