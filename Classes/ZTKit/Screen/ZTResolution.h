/// The eleven layouts: the size of each, the design it is laid out in, and where its art lies.
#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace zentar {

enum ZTResolutionType : int {
    kZTResolution320x480,
    kZTResolution320x568,
    kZTResolution640x960,
    kZTResolution640x1136,
    kZTResolution480x800,
    kZTResolution480x854,
    kZTResolution720x1280,
    kZTResolution768x1280,
    kZTResolution768x1366,
    kZTResolution768x1024,
    kZTResolution1536x2048,
};

/// A design has the number of the resolution type whose size it is.
enum ZTFitResolutionType : int {
    kZTFitResolution320x480 = 0,
    kZTFitResolution320x568 = 1,
    kZTFitResolution480x800 = 4,
    kZTFitResolution480x854 = 5,
    kZTFitResolution768x1024 = 9,
};

class ZTResolution {
public:
    ZTResolution(ZTResolutionType type) : m_type(type) {}
    bool operator==(const ZTResolution&) const = default;

    ZTResolutionType getResolutionType() const { return m_type; }
    void setResolutionType(ZTResolutionType type) { m_type = type; }
    engine::Size getResolutionSize() const { return getSizeFromType(m_type); }

    /// In device pixels, with width and height swapped on a landscape surface.
    static engine::Size getSizeFromType(ZTResolutionType type);
    static std::string getDefaultSearchPath(ZTResolutionType type);
    static bool isKnownType(ZTResolutionType type) { return type >= 0 && type <= kZTResolution1536x2048; }

private:
    // Asked through the resolution helper, which names them for the fitting.
    friend class ZTResolutionHelper;
    static ZTFitResolutionType getDesignOfType(ZTResolutionType type);
    static float getContentScaleOfType(ZTResolutionType type);

    ZTResolutionType m_type;
};

}  // namespace zentar
