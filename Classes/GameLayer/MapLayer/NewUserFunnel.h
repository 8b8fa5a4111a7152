/// The steps of a new player's first session that the splash and the map report to the analytics service.
#pragma once

/// Step 1.
void reportNewUserLaunch();
/// Entering level k is step 2k, and coming back from it to the map is the step after.
void reportUmengNewUserGuide();
