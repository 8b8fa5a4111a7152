#include "ZTKit/Screen/ZTResolutionHelper.h"

#include <algorithm>

#include "engine/scene/View.h"

using namespace engine;

namespace zentar {

void ZTResolutionHelper::fitResolution() {
    const Size frame = shared<View>().getFrameSize();
    for (const ZTResolution& resolution : m_supported) {
        const ZTResolutionType type = resolution.getResolutionType();
        if (type != kZTResolution320x568 && ZTResolution::isKnownType(type) && resolution.getResolutionSize() == frame)
            return fitResolution(type);
    }

    const auto rank = [frame](const ZTResolution& resolution) {
        const Size size = resolution.getResolutionSize();
        return std::pair(std::abs(frame.width / frame.height - size.width / size.height), -size.width);
    };
    const auto best =
        std::min_element(m_supported.begin(), m_supported.end(),
                         [&](const auto& first, const auto& second) { return rank(first) < rank(second); });
    if (best != m_supported.end()) fitResolution(best->getResolutionType());
}

void ZTResolutionHelper::fitResolution(ZTResolutionType type) {
    if (ZTResolution::isKnownType(type)) m_type = type;
}

void ZTResolutionHelper::setSupportResolutions(std::vector<ZTResolution> resolutions) {
    m_supported = std::move(resolutions);
    fitResolution();
}

bool ZTResolutionHelper::isSupportResolutionType(ZTResolutionType type) const {
    return std::find(m_supported.begin(), m_supported.end(), ZTResolution(type)) != m_supported.end();
}

Size ZTResolutionHelper::getDesignResolution() const {
    return ZTResolution::getSizeFromType(static_cast<ZTResolutionType>(getFitResolutionType()));
}

float ZTResolutionHelper::getBackgroundContentScale() const {
    const bool borrows =
        m_type == kZTResolution768x1280 || m_type == kZTResolution768x1366 || m_type == kZTResolution1536x2048;
    return borrows ? getFitContentScale() : 1;
}

std::string ZTResolutionHelper::getSearchPatch() const {
    const auto path = m_searchPaths.find(m_type);
    return path == m_searchPaths.end() ? ZTResolution::getDefaultSearchPath(m_type) : path->second;
}

}  // namespace zentar
