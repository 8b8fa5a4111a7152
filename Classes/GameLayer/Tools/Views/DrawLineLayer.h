/// The red lines from each portal's entrance to its exit, and the one that follows the finger.
#pragma once

#include "engine/sprites/DrawNode.h"

class ConfigLayer;

class DrawLineLayer final : public engine::DrawNode {
public:
    /// The editor owns the overlay, so it is not held.
    explicit DrawLineLayer(const ConfigLayer* editor) : m_pConfigLayer(editor) {}

    /// Draws the editor's portals and drag anew.
    void refresh();

private:
    const ConfigLayer* m_pConfigLayer;
};
