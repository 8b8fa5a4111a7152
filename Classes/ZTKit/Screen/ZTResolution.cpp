#include "ZTKit/Screen/ZTResolution.h"

#include <array>

#include "engine/core/Text.h"
#include "engine/scene/View.h"

using namespace engine;

namespace zentar {
namespace {

struct Layout {
    int width;
    int height;
    ZTFitResolutionType design;
    float contentScale;
};

constexpr std::array<Layout, 11> kLayouts{{
    {320, 480, kZTFitResolution320x480, 1},
    {320, 568, kZTFitResolution320x568, 1},
    {640, 960, kZTFitResolution320x480, 2},
    {640, 1136, kZTFitResolution320x568, 2},
    {480, 800, kZTFitResolution480x800, 1},
    {480, 854, kZTFitResolution480x854, 1},
    {720, 1280, kZTFitResolution480x854, 1.5f},
    {768, 1280, kZTFitResolution480x800, 1.6f},
    {768, 1366, kZTFitResolution480x854, 1.6f},
    {768, 1024, kZTFitResolution768x1024, 1},
    {1536, 2048, kZTFitResolution768x1024, 2},
}};
constexpr Layout kUnknownLayout{480, 800, kZTFitResolution320x480, 1};

const Layout& layoutOf(ZTResolutionType type) {
    return ZTResolution::isKnownType(type) ? kLayouts[type] : kUnknownLayout;
}

}  // namespace

Size ZTResolution::getSizeFromType(ZTResolutionType type) {
    const Layout& layout = layoutOf(type);
    const Size frame = shared<View>().getFrameSize();
    return frame.width > frame.height ? Size{layout.height, layout.width} : Size{layout.width, layout.height};
}

std::string ZTResolution::getDefaultSearchPath(ZTResolutionType type) {
    return format("%dx%d", layoutOf(type).width, layoutOf(type).height);
}

ZTFitResolutionType ZTResolution::getDesignOfType(ZTResolutionType type) {
    return layoutOf(type).design;
}

float ZTResolution::getContentScaleOfType(ZTResolutionType type) {
    return layoutOf(type).contentScale;
}

}  // namespace zentar
