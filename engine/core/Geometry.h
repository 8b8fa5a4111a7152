/// Points, sizes, rectangles and the transforms between coordinate spaces; y runs up.
#pragma once

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// Layout code mixes whole and fractional numbers freely, so coordinates accept any of them.
template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    constexpr Point(Number auto px, Number auto py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr bool operator==(const Point&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    float distanceTo(Point other) const { return (*this - other).length(); }
};

inline constexpr Point kAnchorCentre{0.5f, 0.5f};
inline constexpr Point kAnchorLeft{0, 0.5f};
inline constexpr Point kAnchorRight{1, 0.5f};
inline constexpr Point kAnchorTop{0.5f, 1};
inline constexpr Point kAnchorBottom{0.5f, 0};
inline constexpr Point kAnchorBottomLeft{0, 0};
inline constexpr Point kAnchorBottomRight{1, 0};
inline constexpr Point kAnchorTopLeft{0, 1};
inline constexpr Point kAnchorTopRight{1, 1};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;

    /// The point at these fractions of the width and height.
    constexpr Point at(Point fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Point centre() const { return at(kAnchorCentre); }
};

struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point corner, Size extent) : origin(corner), size(extent) {}
    constexpr Rect(Number auto x, Number auto y, Number auto w, Number auto h) : origin(x, y), size(w, h) {}
    static constexpr Rect around(Point centre, Size extent) { return {centre - extent.centre(), extent}; }

    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Point centre() const { return origin + size.centre(); }

    /// Edges count as inside, here and in `intersects`.
    constexpr bool contains(Point p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    constexpr bool intersects(const Rect& other) const {
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
    }
    /// What both cover; of zero size when they are apart.
    Rect intersection(const Rect& other) const;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Transform translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Transform scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }
    static Transform rotation(float degreesClockwise);

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright rectangle around the mapped corners.
    Rect apply(const Rect& rect) const;
    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    /// Of a map that flattens the plane (scale 0) this gives points that no rectangle contains.
    Transform inverse() const;
};

constexpr Point lerp(Point from, Point to, float t) {
    return from + (to - from) * t;
}

float toRadians(float degrees);

/// The corners, in turn, of the band of that width whose middle runs along the segment. The ends must differ.
std::array<Point, 4> bandAlong(Point from, Point to, float width);

/// The notations "{x,y}", "{w,h}" and "{{x,y},{w,h}}". Anything else reads as zero.
Point pointFromString(std::string_view text);
Size sizeFromString(std::string_view text);
Rect rectFromString(std::string_view text);
std::string toString(Point point);
std::string toString(Size size);
std::string toString(const Rect& rect);

}  // namespace engine
