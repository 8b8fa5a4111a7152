/// Credits the coins earned on an offer wall or by installing a featured game, and tells the player.
#pragma once

#include "ZTKit/Platform/ZTAdPlatform.h"

namespace engine {
class Array;
}

namespace zentar {

class ZTPointWallHandler {
public:
    static void didRecievePoints(int points, ZTAdPlatform platform);
    /// The array holds ZTPointWallUnits.
    static void didRecievePoint(engine::Array* units, ZTAdPlatform platform);
};

}  // namespace zentar
