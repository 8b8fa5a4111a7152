/// The words that open a level in the editor, which the map and the level-start dialog show in editor mode.
#pragma once

#include "engine/scene/MenuItem.h"

engine::MenuItem* editorLink(int level, float fontSize);

/// What the link does: opens the level in the editor.
void enterConfigLayer(int level);
