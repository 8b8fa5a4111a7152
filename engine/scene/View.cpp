/*
 * Fits the design area into the frame at one scale, centred, and maps frame pixels back to design
 * points.
 */
#include "engine/scene/View.h"

#include <algorithm>

namespace engine {

float View::getPixelsPerPoint() const {
    const Size design = getDesignSize();
    // The smaller ratio keeps everything in view: a 480 by 320 design in a 1000 by 640 frame gets
    // 2, leaving 20 pixels at either side.
    return std::min(m_frameSize.width / design.width, m_frameSize.height / design.height);
}

Rect View::getViewport() const {
    const Size exact = getDesignSize() * getPixelsPerPoint();
    const Size size{std::round(exact.width), std::round(exact.height)};
    return {{std::floor((m_frameSize.width - size.width) / 2), std::floor((m_frameSize.height - size.height) / 2)},
            size};
}

Point View::frameToDesign(Point pixel) const {
    return (Point{pixel.x, m_frameSize.height - pixel.y} - getViewport().origin) / getPixelsPerPoint();
}

Size winSize() {
    return shared<View>().getDesignSize();
}

}  // namespace engine
