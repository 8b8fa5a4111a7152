/// The music and sound switches of the pause and settings dialogs.
#pragma once

#include <string>

#include "GameSound.h"
#include "engine/scene/MenuItem.h"

// Each takes its pictures from the folder, and changes the setting without saving it.
/// Switching on starts the track.
engine::MenuItem* musicSwitch(const std::string& folder, SoundBackground track);
engine::MenuItem* soundSwitch(const std::string& folder);
