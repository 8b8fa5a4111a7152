/// A menu of the play scene, which hears of a touch before the board does and after any dialog.
#pragma once

#include "GameLayer/Common/Pictures.h"
#include "GameLayer/PlayLayer/PlayZOrder.h"
#include "engine/scene/Menu.h"

/// Its items are placed in the parent's coordinates.
inline engine::Menu* addHudMenu(engine::Node& parent) {
    engine::Menu* menu = placeOn(&parent, engine::Menu::create(), {}, play_z::kMenu);
    menu->setTouchPriority(engine::kMenuTouchPriority - 1);
    return menu;
}
