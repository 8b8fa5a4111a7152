/// What lies above what on the map, and the scale of its painting.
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

/// From the pixels of the map's painting, which is 1536 wide on every screen, to points.
inline float fromPainting(float pixels) {
    return zentar::ZTResFactors{640.f / 1536, 768.f / 1536}(pixels);
}
