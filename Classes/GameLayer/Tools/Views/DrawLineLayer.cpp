#include "GameLayer/Tools/Views/DrawLineLayer.h"

#include "GameLayer/Tools/Document/EditedBoard.h"
#include "GameLayer/Tools/Views/EditorGrid.h"
#include "GameLayer/Tools/Views/ToolWidgets.h"

using editor_grid::getLocation;

namespace {

constexpr float kLineWidth = 10;

}  // namespace

void DrawLineLayer::refresh(const EditedBoard& board, const std::optional<PortalDrag>& drag) {
    clear();
    if (drag) addLine(getLocation(drag->start), drag->finger, kLineWidth, kToolRed);
    for (int cell = 0; cell < kCellCount; ++cell) {
        const PortalCfg portal = board.getPortal(cell);
        if (portal.type == kPortalEnter)
            addLine(getLocation(cell), getLocation(portal.linkedPortal), kLineWidth, kToolRed);
    }
}
