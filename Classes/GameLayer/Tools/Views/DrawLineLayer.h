/// The red lines from each portal's entrance to its exit, and the one that follows the finger.
#pragma once

#include <optional>

#include "engine/sprites/DrawNode.h"

class EditedBoard;

struct PortalDrag {
    int start;
    engine::Point finger;
};

class DrawLineLayer final : public engine::DrawNode {
public:
    void refresh(const EditedBoard& board, const std::optional<PortalDrag>& drag);
};
