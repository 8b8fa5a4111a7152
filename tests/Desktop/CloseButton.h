/// Tells each window that shows on the X display what a window manager tells it when its close button is pressed.
#pragma once

#include <string>

void pressCloseButton(const std::string& displayName);
