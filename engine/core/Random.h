/// Chance for what is only shown, such as particles; it leaves the game's own draws undisturbed.
#pragma once

namespace engine {

/// Evenly between the two bounds.
float randomBetween(float low, float high);

}  // namespace engine
