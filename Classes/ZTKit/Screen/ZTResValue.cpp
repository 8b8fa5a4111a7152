#include "ZTKit/Screen/ZTResValue.h"

using namespace engine;

namespace zentar {
namespace {

template <class Res, class T>
Res& forEachLayout(Res&& value, T v10, T v2, T v3, T v7, T v8, ZTResolutionType last) {
    value.set(v10, kZTResolution1536x2048);
    value.set(v2, kZTResolution640x960);
    value.set(v3, kZTResolution640x1136);
    value.set(v7, kZTResolution768x1280);
    value.set(v8, last);
    return value;
}

}  // namespace

float resNumber(float v10, float v2, float v3, float v7, float v8, ZTResolutionType last) {
    return forEachLayout(ZTResNumber(), v10, v2, v3, v7, v8, last).floatValue();
}

Point resPoint(Point v10, Point v2, Point v3, Point v7, Point v8, ZTResolutionType last) {
    return forEachLayout(ZTResPoint(), v10, v2, v3, v7, v8, last).getPoint();
}

Size resSize(Size v10, Size v2, Size v3, Size v7, Size v8, ZTResolutionType last) {
    return forEachLayout(ZTResSize(), v10, v2, v3, v7, v8, last).getSize();
}

}  // namespace zentar
