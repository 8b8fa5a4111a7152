/*
 * Names and scales the map's pictures and builds the scrolling strip of pages, opened around a
 * given height. The lens and the decorations use the same names and scale, so their pictures fit
 * the pages.
 */
#include "GameLayer/MapLayer/Scenery/MapPages.h"

#include <vector>

#include "ZTKit/Screen/ZTResValue.h"
#include "ZTKit/Views/ZTLazyScrollLayer.h"
#include "engine/core/Text.h"

using namespace engine;
using namespace zentar;

namespace {

int pageCount() {
    const auto& screen = ZTResolutionHelper::sharedResolutionHelper();
    if (screen.getResolutionType() == kZTResolution640x960) return 8;
    const ZTFitResolutionType design = screen.getFitResolutionType();
    const bool isTall = screen.getResolutionType() == kZTResolution640x1136 || design == kZTFitResolution480x800 ||
                        design == kZTFitResolution480x854;
    return isTall ? 7 : 9;
}

}  // namespace

std::string mapPictureFile(std::string_view name) {
    return "MapLayer/" + std::string(name) + ".pvr.ccz";
}

std::string mapPageFile(int page) {
    return mapPictureFile(format("bg%d", page));
}

float mapPictureScale() {
    return ZTResolutionHelper::sharedResolutionHelper().getBackgroundContentScale();
}

ZTLazyScrollLayer* createMapStrip(int startPage, float focusY) {
    std::vector<std::string> pages;
    for (int page = 1; page <= pageCount(); ++page) pages.push_back(mapPageFile(page));

    const Size window = winSize();
    const float margin = resNumber(496, 259, 212, 501, 501, kZTResolution720x1280);
    // Two margins stand in for one of the pages: 8 pages in a window 960 high with a margin of 200
    // give 7 * 960 + 400 = 7120.
    const Size content{window.width, window.height * static_cast<float>(pageCount() - 1) + 2 * margin};

    ZTLazyScrollLayer* strip = ZTLazyScrollLayer::create(startPage, window, content, std::move(pages));
    strip->setStyle(ZTScrollLayerStyle::Vertical);
    strip->setBounces(ZTScrollLayerBounces::None);
    strip->setAnchorPoint(kAnchorBottomLeft);
    // Aims to bring focusY to the middle of the window: 3000 in a window 960 high asks for -2520,
    // which shows 2520 to 3480.
    strip->moveForSmallOffset(window.height / 2 - focusY);
    return strip;
}
