#pragma once

#include <string>

/// Tells each window that shows on the X display what a window manager tells it when its close button is pressed.
void pressCloseButton(const std::string& displayName);
