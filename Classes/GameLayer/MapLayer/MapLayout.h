/// What lies above what on the map, and the short forms of its layout tables.
#pragma once

#include "ZTKit/Screen/ZTResValue.h"

/// Among the children of the map itself.
enum MapZOrder : int {
    kMapZStrip = -4,
    kMapZLeaves = 4,
    kMapZPanels = 9,
    kMapZMenu = 10,
    kMapZGuide = 20,
    kMapZTips = 9999,
};

/// Among the things that scroll.
enum StripZOrder : int {
    kStripZHighlight = 1,
    kStripZLevels = 2,
    kStripZScenery = 3,
};

/// A place on a full-screen scene, in the pixels of 1536x2048, 640x1136, 640x960, 768x1280 and 720x1280.
struct ScenePlace {
    engine::Point v10, v3, v2, v7, v6;

    engine::Point get() const { return zentar::resPoint(v10, v2, v3, v7, v6, zentar::kZTResolution720x1280); }
};

/// From the pixels of the map's painting, which is 1536 wide on every screen, to points.
inline float fromPainting(float pixels) {
    return zentar::ZTResFactors{640.f / 1536, 768.f / 1536}(pixels);
}
