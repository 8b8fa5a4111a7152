/// What a program's window shows on the X display, read back from the server.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "engine/graphics/Image.h"

/// The first row at the top. Nothing while the program shows no window, or one that lies partly off the screen.
std::optional<engine::Image> pictureOfWindow(const std::string& displayName, pid_t program);
