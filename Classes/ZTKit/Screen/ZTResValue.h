/// Layout values that are stated once for each layout, of which the current design picks one.
#pragma once

#include <optional>
#include <string>

#include "ZTKit/Screen/ZTResolutionHelper.h"
#include "engine/core/Log.h"

namespace zentar {

/// Several types share a design, so several setters may match; the last one wins.
template <class T>
class ZTResValue {
public:
    ZTResValue() = default;
    /// In design units, for the designs 320x480, 320x568, 480x800 and 480x854, and the last for 768x1024 or any other.
    ZTResValue(T a, T b, T c, T d, T e) {
        set(e, currentDesign());
        set(a, kZTFitResolution320x480);
        set(b, kZTFitResolution320x568);
        set(c, kZTFitResolution480x800);
        set(d, kZTFitResolution480x854);
    }

    /// In design units.
    void set(T value, ZTFitResolutionType design) {
        if (design == currentDesign()) m_value = std::move(value);
    }
    /// In the device pixels of that type.
    void set(T value, ZTResolutionType type) {
        const float scale = ZTResolutionHelper::getFitContentScale(type);
        if constexpr (std::is_same_v<T, engine::Rect>)
            value = {value.origin / scale, value.size / scale};
        else if constexpr (!std::is_same_v<T, std::string>)
            value = value / scale;
        set(std::move(value), ZTResolutionHelper::getFitResolutionType(type));
    }

protected:
    T get(const char* className, const char* kind) const {
        if (!m_value) engine::logWarning("WARNING: %s can't find %s for this resolution!", className, kind);
        return m_value.value_or(T{});
    }

private:
    static ZTFitResolutionType currentDesign() {
        return ZTResolutionHelper::sharedResolutionHelper().getFitResolutionType();
    }

    std::optional<T> m_value;
};

struct ZTResPoint : ZTResValue<engine::Point> {
    using ZTResValue::ZTResValue;
    void setPoint(engine::Point point, auto type) { set(point, type); }
    engine::Point getPoint() const { return get("ZTResPoint", "point"); }
};

struct ZTResSize : ZTResValue<engine::Size> {
    using ZTResValue::ZTResValue;
    void setSize(engine::Size size, auto type) { set(size, type); }
    engine::Size getSize() const { return get("ZTResSize", "size"); }
};

struct ZTResRect : ZTResValue<engine::Rect> {
    using ZTResValue::ZTResValue;
    void setRect(const engine::Rect& rect, auto type) { set(rect, type); }
    engine::Rect getRect() const { return get("ZTResRect", "rect"); }
};

struct ZTResString : ZTResValue<std::string> {
    using ZTResValue::ZTResValue;
    void setString(std::string text, auto type) { set(std::move(text), type); }
    std::string getString() const { return get("ZTResString", "string"); }
};

struct ZTResNumber : ZTResValue<double> {
    using ZTResValue::ZTResValue;
    void setNumber(double number, auto type) { set(number, type); }
    /// A truth is not a length, and is not scaled.
    void setNumber(std::same_as<bool> auto truth, ZTResolutionType type) {
        set(truth, ZTResolutionHelper::getFitResolutionType(type));
    }
    int intValue() const { return static_cast<int>(static_cast<float>(get("ZTResNumber", "int"))); }
    float floatValue() const { return static_cast<float>(get("ZTResNumber", "float")); }
    double doubleValue() const { return get("ZTResNumber", "double"); }
    bool boolValue() const { return get("ZTResNumber", "bool") != 0; }
};

// The short forms. Each takes the pixels of 1536x2048, 640x960, 640x1136, 768x1280 and 768x1366, in that order, and
// gives the value of the current design in points. Some screens state the last for 720x1280 instead.
float resNumber(float v10, float v2, float v3, float v7, float v8, ZTResolutionType last = kZTResolution768x1366);
engine::Point resPoint(engine::Point v10, engine::Point v2, engine::Point v3, engine::Point v7, engine::Point v8,
                       ZTResolutionType last = kZTResolution768x1366);
engine::Size resSize(engine::Size v10, engine::Size v2, engine::Size v3, engine::Size v7, engine::Size v8,
                     ZTResolutionType last = kZTResolution768x1366);

/// For a value that both 640-wide layouts share, as do both 768-wide ones.
inline float resNumber(float v10, float v640, float v768) {
    return resNumber(v10, v640, v640, v768, v768);
}
inline engine::Point resPoint(engine::Point v10, engine::Point v640, engine::Point v768) {
    return resPoint(v10, v640, v640, v768, v768);
}
inline engine::Size resSize(engine::Size v10, engine::Size v640, engine::Size v768) {
    return resSize(v10, v640, v640, v768, v768);
}

/// By how much a layout given at 1536x2048 shrinks on the 640-wide and the 768-wide screens.
struct ZTResFactors {
    float for640;
    float for768;

    float operator()(float v10) const { return resNumber(v10, v10 * for640, v10 * for768); }
    engine::Point operator()(float x, float y) const { return {(*this)(x), (*this)(y)}; }
};

}  // namespace zentar
