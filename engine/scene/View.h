/// How the design resolution, in which scenes are laid out, lies on the drawing surface.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Shared.h"

namespace engine {

class View {
public:
    /// The drawing surface, in device pixels.
    Size getFrameSize() const { return m_frameSize; }
    void setFrameSize(Size pixels) { m_frameSize = pixels; }

    /// In points. The whole design is shown, as large as fits and centred. Until one is set it is the frame itself.
    Size getDesignSize() const { return m_designSize == Size{} ? m_frameSize : m_designSize; }
    void setDesignSize(Size points) { m_designSize = points; }

    /// The pixels of the art that make one point.
    float getContentScale() const { return m_contentScale; }
    void setContentScale(float scale) { m_contentScale = scale; }

    /// The device pixels that one point covers.
    float getPixelsPerPoint() const;
    /// The whole pixels of the frame that show the design, counted from the bottom left.
    Rect getViewport() const;
    /// From a frame pixel counted from the top left, as input reports it, to a point of the design.
    Point frameToDesign(Point pixel) const;

private:
    Size m_frameSize{480, 800};
    Size m_designSize;
    float m_contentScale = 1;
};

/// The size of the window in points: the design resolution.
Size winSize();

}  // namespace engine
