/// The requests that must not run twice at once: each is marked when made, and cleared by Java's call-back.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Shared.h"

namespace zentar {

class ZTFacebookShareLevel;

struct ZTJniPendingRequests {
    bool tapjoyPointWall = false;
    bool tapjoyVideoAd = false;
    bool liMeiPointWall = false;
    bool album = false;
    bool shareSheet = false;
    engine::RefPtr<ZTFacebookShareLevel> sharedLevel;
};

}  // namespace zentar
