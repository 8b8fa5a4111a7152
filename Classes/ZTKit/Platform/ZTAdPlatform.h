/// The advertising networks, numbered as the Java layer numbers them.
#pragma once

namespace zentar {

enum class ZTAdPlatform { ZTAdKit = 0, YouMi = 2, Waps = 3, LiMei = 4, Tapjoy = 5, Cocounion = 6, Chartboost = 7 };

enum class ZTVideoAdsPlatform { Chartboost = 1, Vungle = 2, AdColony = 3 };

}  // namespace zentar
