/// Layout values that are stated once for each layout, of which the current design picks one.
#pragma once

#include <optional>
#include <string>

#include "ZTKit/Data/ZTNumber.h"
#include "ZTKit/Screen/ZTResolutionHelper.h"
#include "engine/core/Log.h"

namespace zentar {

/// The kinds that a number may be given in.
template <class T>
concept Arithmetic =
    std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, double>;

inline ZTFitResolutionType currentDesign() {
    return ZTResolutionHelper::sharedResolutionHelper().getFitResolutionType();
}

/// Hands `set` the value of each design, in design units: 320x480, 320x568, 480x800 and 480x854, and the last for
/// 768x1024 or any other.
template <class T, class Set>
void setForEachDesign(Set set, T a, T b, T c, T d, T e) {
    set(e, currentDesign());
    set(a, kZTFitResolution320x480);
    set(b, kZTFitResolution320x568);
    set(c, kZTFitResolution480x800);
    set(d, kZTFitResolution480x854);
}

/// Several types share a design, so several setters may match; the last one wins.
template <class T>
class ZTResValue {
public:
    ZTResValue() = default;
    ZTResValue(T a, T b, T c, T d, T e) {
        setForEachDesign([this](T value, ZTFitResolutionType design) { set(std::move(value), design); }, a, b, c, d, e);
    }

protected:
    // Each kind sets its value through a setter named after it.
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

    T get(const char* className, const char* kind) const {
        if (!m_value) engine::logWarning("WARNING: %s can't find %s for this resolution!", className, kind);
        return m_value.value_or(T{});
    }

private:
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

/// The number keeps the kind that it is given in, except that an int in pixels becomes a float in points.
class ZTResNumber {
public:
    ZTResNumber() = default;
    template <Arithmetic T>
    ZTResNumber(T a, T b, T c, T d, T e) {
        setForEachDesign([this](T number, ZTFitResolutionType design) { set(number, design); }, a, b, c, d, e);
    }

    void setNumber(Arithmetic auto number, auto type) { set(number, type); }
    int intValue() const { return get("int").intValue(); }
    float floatValue() const { return get("float").floatValue(); }
    double doubleValue() const { return get("double").doubleValue(); }
    bool boolValue() const { return get("bool").boolValue(); }

private:
    template <Arithmetic T>
    void set(T number, ZTFitResolutionType design) {
        if (design != currentDesign()) return;
        m_number.setValue(number);
        m_found = true;
    }
    /// In the device pixels of that type. A truth is not a length, and is not scaled.
    template <Arithmetic T>
    void set(T number, ZTResolutionType type) {
        const float scale = ZTResolutionHelper::getFitContentScale(type);
        const ZTFitResolutionType design = ZTResolutionHelper::getFitResolutionType(type);
        if constexpr (std::is_same_v<T, bool>)
            set(number, design);
        else if constexpr (std::is_same_v<T, int>)
            set(static_cast<float>(number) / scale, design);
        else
            set(number / static_cast<T>(scale), design);
    }
    const ZTNumber& get(const char* kind) const {
        if (!m_found) engine::logWarning("WARNING: ZTResNumber can't find %s for this resolution!", kind);
        return m_number;
    }
    ZTNumber m_number;
    bool m_found = false;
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
