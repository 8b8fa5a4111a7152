/// The steps of a new player's first visit, as the scenes report them to the analytics service.
#pragma once

/// Step 1.
void reportNewUserLaunch();
/// Entering level k is step 2k.
void reportUmengNewUserGuide(int level);
/// Coming back from a level to the map is the step after it.
void reportUmengNewUserGuide();
