/// Ways through the game that many tests and tools take; each throws when the game does not go along.
#pragma once

#include "tools/driver/GameDriver.h"

/// Launches at that level and opens the map, with today's bonus collected so that no dialog greets the player.
void openMapAt(GameDriver& game, int level, const std::function<void(GameUser&)>& prepare = {});

/// Taps the picture, and waits out the dialog or the slide that this sets going.
void press(GameDriver& game, std::string_view picture, float seconds = 1);
/// Taps the system-font label.
void pressText(GameDriver& game, std::string_view text);
