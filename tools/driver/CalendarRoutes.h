/// Ways to the daily bonus, the challenges and the daily missions, and players who have come some way in them.
#pragma once

#include "tools/driver/Routes.h"

/// The player claimed the day before `step` so many hours ago.
void claimedHoursAgo(GameUser& user, int step, double hours);
/// The first challenge, levels 6 to 10, began so many hours ago.
void beganChallengeHoursAgo(GameUser& user, double hours);
/// Every mission of today has reached its last target; with `claimed`, all their points have been taken too.
void finishMissions(GameUser& user, bool claimed);

/// From the map, through the missions, to a chest that has been earned.
void openChest(GameDriver& game, int chest);
/// Ends the first visit's look at the prizes, and waits for the boxes to come to rest.
void shuffleBoxes(GameDriver& game, int chest);
/// Taps one of the closed boxes, and waits until it is open or its price is being asked.
void pickBox(GameDriver& game, int chest);
