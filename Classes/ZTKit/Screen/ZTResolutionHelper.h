/// Picks, from the supported layouts, the one that suits the drawing surface.
#pragma once

#include <map>
#include <vector>

#include "ZTKit/Screen/ZTResolution.h"
#include "engine/core/Shared.h"

namespace zentar {

class ZTResolutionHelper {
public:
    ZTResolutionHelper() { fitResolution(); }
    static ZTResolutionHelper& sharedResolutionHelper() { return engine::shared<ZTResolutionHelper>(); }

    /// The supported type of exactly the surface's size, else the widest of those nearest to its shape.
    void fitResolution();
    void fitResolution(ZTResolutionType type);

    const std::vector<ZTResolution>& getSupportResolutions() const { return m_supported; }
    /// Fits again.
    void setSupportResolutions(std::vector<ZTResolution> resolutions);
    bool isSupportResolutionType(ZTResolutionType type) const;
    bool isSupportResolution(const ZTResolution& resolution) const {
        return isSupportResolutionType(resolution.getResolutionType());
    }

    ZTResolutionType getResolutionType() const { return m_type; }
    ZTFitResolutionType getFitResolutionType() const { return getFitResolutionType(m_type); }
    float getFitContentScale() const { return getFitContentScale(m_type); }
    static ZTFitResolutionType getFitResolutionType(ZTResolutionType type) {
        return ZTResolution::getDesignOfType(type);
    }
    static float getFitContentScale(ZTResolutionType type) { return ZTResolution::getContentScaleOfType(type); }
    engine::Size getDesignResolution() const;
    /// By how much the large backgrounds, which the bigger screens borrow from a smaller layout, are scaled up.
    float getBackgroundContentScale() const;

    void setSearchPath(std::string path, ZTResolutionType type) { m_searchPaths[type] = std::move(path); }
    std::string getSearchPatch() const;

private:
    ZTResolutionType m_type = kZTResolution320x480;
    std::vector<ZTResolution> m_supported{kZTResolution480x800, kZTResolution480x854, kZTResolution768x1366,
                                          kZTResolution768x1280};
    std::map<ZTResolutionType, std::string> m_searchPaths;
};

}  // namespace zentar
