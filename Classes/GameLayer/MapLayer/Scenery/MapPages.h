/// The pictures that the map is made of: its pages, each one window high, and its decorations.
#pragma once

#include <string>
#include <string_view>

class ZTLazyScrollLayer;

/// "MapLayer/" + name + ".pvr.ccz".
std::string mapPictureFile(std::string_view name);
/// Page 1 is the bottom of the map.
std::string mapPageFile(int page);

/// The larger screens borrow these pictures from a smaller layout, and scale them up by this.
float mapPictureScale();

/// The scrolling strip of pages, with that height of the map as near to the middle of the window as it can be.
ZTLazyScrollLayer* createMapStrip(int startPage, float focusY);
