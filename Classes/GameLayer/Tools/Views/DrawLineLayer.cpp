/*
 * Rebuilds the lines from the editor's state at each `refresh`: the drag first, if one is under
 * way, then the portals. Nothing here watches the editor, so a change shows only after the next
 * call.
 */
#include "GameLayer/Tools/Views/DrawLineLayer.h"

#include "GameLayer/Tools/ConfigLayer.h"
#include "GameLayer/Tools/Views/EditorGrid.h"
#include "GameLayer/Tools/Views/ToolWidgets.h"

namespace {

constexpr float kLineWidth = 10;

}  // namespace

void DrawLineLayer::refresh() {
    clear();
    const EditorGrid& grid = m_pConfigLayer->getGrid();
    if (m_pConfigLayer->isDragging())
        addLine(grid.getLocation(m_pConfigLayer->getDragStart()), m_pConfigLayer->getDragPoint(), kLineWidth, kToolRed);
    const EditedBoard& board = m_pConfigLayer->getDocument().board;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const PortalCfg portal = board.getPortal(cell);
        // Exits are passed over, as the entrance already draws the pair's line.
        if (portal.getType() == kPortalEnter)
            addLine(grid.getLocation(cell), grid.getLocation(portal.getLinkedPortal()), kLineWidth, kToolRed);
    }
}
