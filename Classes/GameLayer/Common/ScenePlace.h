/// A place on a full-screen scene, in the pixels of 1536x2048, 640x1136, 640x960, 768x1280 and 720x1280.
#pragma once

#include "ZTKit/Screen/ZTResValue.h"

struct ScenePlace {
    engine::Point v10, v3, v2, v7, v6;

    engine::Point get() const { return zentar::resPoint(v10, v2, v3, v7, v6, zentar::kZTResolution720x1280); }
};

/// The heart of the map's lives counter, which gifts of lives fly to.
inline constexpr ScenePlace kLivesCounter{{235, 1946}, {66.5, 1086}, {62, 911}, {78, 1218}, {73.125, 1218}};
