/// The small movements that draw the eye, shared by the scenes and the dialogs.
#pragma once

#include "engine/time/Actions.h"

// These repeat for ever.

/// A button squashes and stretches, then rests: for so long, or for a time between 1 and 2 s that is drawn once.
engine::Action breathe(float restSeconds);
engine::Action breathe();
/// The slighter breath of the avatar and of pointers, after a rest of 1 or 2 s that is drawn once.
engine::Action breatheGently();
/// A pause, then three ever smaller jumps on the spot.
engine::Action bob(float pauseSeconds = 2);
/// Half a second out by the offset, and half a second back.
engine::Action nudge(engine::Point offset);
/// Three beats between two scales, then a rest at full size.
engine::Action throb(float large, float small);
/// A ring that spreads and fades, and begins again.
engine::Action ripple();
engine::Action spin(float seconds, float degrees);

// These happen once.

/// Grows to full size, overshooting a little.
engine::Action popIn(float seconds);
/// Swells to the scale in so many seconds, and takes as long to come back to full size.
engine::Action pop(float seconds, float scale);
