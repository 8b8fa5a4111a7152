/// Between a colour's channels and its hue, saturation and value.
#pragma once

#include "engine/core/Color.h"

/// The hue is in degrees, from 0 to below 360; the others run from 0 to 1.
struct Hsv {
    float hue = 0;
    float saturation = 0;
    float value = 0;
};

class ColorUtil {
public:
    static Hsv rgbToHsv(engine::Color color);
    static engine::Color hsvToRgb(Hsv hsv);
};

class CommonUtil {
public:
    static std::uint8_t UnitScalarToByte(float x) {
        return x >= 1 ? 255 : x > 0 ? static_cast<std::uint8_t>(x * 256) : 0;
    }
};
