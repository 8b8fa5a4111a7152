/*
 * Turns pixel values stated for five layouts into the one value, in points, that fits the current
 * design. Each function offers all five to a holder through forEachLayout, and the holder ignores
 * those for other designs. If none fits, reading the holder logs a warning and yields a default
 * value.
 */
#include "ZTKit/Screen/ZTResValue.h"

using namespace engine;

namespace zentar {
namespace {

/// Hands `set` the pixels of each layout.
template <class T, class Set>
void forEachLayout(Set set, T v10, T v2, T v3, T v7, T v8, ZTResolutionType last) {
    set(v10, kZTResolution1536x2048);
    set(v2, kZTResolution640x960);
    set(v3, kZTResolution640x1136);
    set(v7, kZTResolution768x1280);
    set(v8, last);
}

}  // namespace

// Where several layouts share the current design, the later one in forEachLayout wins, so `v8`
// overrides the others. A value of 100 for a layout with a scale of 2 comes out as 50.
float resNumber(float v10, float v2, float v3, float v7, float v8, ZTResolutionType last) {
    ZTResNumber number;
    forEachLayout([&number](float value, ZTResolutionType type) { number.setNumber(value, type); }, v10, v2, v3, v7, v8,
                  last);
    return number.floatValue();
}

// Both coordinates are divided by the same scale.
Point resPoint(Point v10, Point v2, Point v3, Point v7, Point v8, ZTResolutionType last) {
    ZTResPoint point;
    forEachLayout([&point](Point value, ZTResolutionType type) { point.setPoint(value, type); }, v10, v2, v3, v7, v8,
                  last);
    return point.getPoint();
}

Size resSize(Size v10, Size v2, Size v3, Size v7, Size v8, ZTResolutionType last) {
    ZTResSize size;
    forEachLayout([&size](Size value, ZTResolutionType type) { size.setSize(value, type); }, v10, v2, v3, v7, v8, last);
    return size.getSize();
}

}  // namespace zentar
