#include "engine_extension/Utilities/ColorUtil.h"

#include <algorithm>
#include <cmath>

Hsv ColorUtil::rgbToHsv(engine::Color color) {
    const float r = color.r, g = color.g, b = color.b;
    const float most = std::max({r, g, b});
    const float spread = most - std::min({r, g, b});
    if (spread == 0) return {0, 0, most / 255};

    const float sector = most == r ? (g - b) / spread : most == g ? 2 + (b - r) / spread : 4 + (r - g) / spread;
    return {sector * 60 + (sector < 0 ? 360.f : 0.f), spread / most, most / 255};
}

engine::Color ColorUtil::hsvToRgb(Hsv hsv) {
    const float sector = hsv.hue >= 0 && hsv.hue < 360 ? hsv.hue / 60 : 0;
    // Each channel is full for two sectors, empty for two, and ramps between; they differ only in where they start.
    const auto channel = [&](float start) {
        const float place = std::fmod(start + sector, 6.f);
        return CommonUtil::UnitScalarToByte(hsv.value *
                                            (1 - hsv.saturation * std::clamp(std::min(place, 4 - place), 0.f, 1.f)));
    };
    return {channel(5), channel(3), channel(1)};
}
