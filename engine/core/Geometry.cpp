/*
 * Does the less trivial arithmetic of rectangles and affine maps, and converts points, sizes and
 * rectangles to and from brace notation. The readers share `splitPair`, and a rectangle is read as
 * a pair of pairs.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <numbers>
#include <optional>

#include "engine/core/Text.h"

namespace engine {
namespace {

/// The two halves of "{first,second}", where each half may be a pair in its turn.
std::optional<std::pair<std::string_view, std::string_view>> splitPair(std::string_view text) {
    text = trim(text);
    if (!text.starts_with('{') || !text.ends_with('}')) return std::nullopt;
    text = text.substr(1, text.size() - 2);
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a comma outside inner braces splits: "{{1,2},{3,4}}" loses its outer braces and
        // gives "{1,2}" and "{3,4}".
        depth += (text[i] == '{') - (text[i] == '}');
        if (text[i] == ',' && depth == 0) return std::pair(text.substr(0, i), text.substr(i + 1));
    }
    return std::nullopt;
}

}  // namespace

Rect Rect::intersection(const Rect& other) const {
    const Point low{std::max(minX(), other.minX()), std::max(minY(), other.minY())};
    const Point high{std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())};
    // For spans 0 to 10 and 20 to 30 the difference is -10, which is held at 0.
    return {low, {std::max(0.f, high.x - low.x), std::max(0.f, high.y - low.y)}};
}

Transform Transform::rotation(float degreesClockwise) {
    const float sine = std::sin(toRadians(degreesClockwise));
    const float cosine = std::cos(toRadians(degreesClockwise));
    // With y running up, a positive angle turns clockwise: 90 degrees take (1,0) to (0,-1).
    return {cosine, -sine, sine, cosine, 0, 0};
}

Rect Transform::apply(const Rect& rect) const {
    // The centre maps to the new centre, and absolute values add up the reach of both sides, so
    // mirroring cannot make a size negative. A 4 by 2 rectangle turned by 90 degrees becomes 2 by
    // 4.
    const Size extent{std::abs(a * rect.size.width) + std::abs(c * rect.size.height),
                      std::abs(b * rect.size.width) + std::abs(d * rect.size.height)};
    return Rect::around(apply(rect.centre()), extent);
}

Transform Transform::inverse() const {
    const float determinant = a * d - b * c;
    // With zero factors only the translation is left, so every finite point lands at minus
    // infinity.
    if (determinant == 0) return {0, 0, 0, 0, -INFINITY, -INFINITY};
    const float k = 1 / determinant;
    // The last two terms undo the translation in the inverted axes: for a scale of 2 and tx of 6,
    // x becomes x / 2 - 3.
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

float toRadians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

std::array<Point, 4> bandAlong(Point from, Point to, float width) {
    // The segment turned a quarter to the left, at half the width: from (0,0) to (10,0) with width
    // 4 it is (0,2). Equal ends would divide by zero.
    const Point side = Point{from.y - to.y, to.x - from.x} * (width / 2 / from.distanceTo(to));
    return {from - side, to - side, to + side, from + side};
}

Point pointFromString(std::string_view text) {
    const auto halves = splitPair(text);
    return halves ? Point{parseDouble(halves->first), parseDouble(halves->second)} : Point{};
}

Size sizeFromString(std::string_view text) {
    const Point pair = pointFromString(text);
    return {pair.x, pair.y};
}

Rect rectFromString(std::string_view text) {
    const auto halves = splitPair(text);
    return halves ? Rect{pointFromString(halves->first), sizeFromString(halves->second)} : Rect{};
}

std::string toString(Point point) {
    // %g keeps six significant digits, so 1234.567 is written as 1234.57.
    return format("{%g,%g}", point.x, point.y);
}

std::string toString(Size size) {
    return toString(Point{size.width, size.height});
}

std::string toString(const Rect& rect) {
    return "{" + toString(rect.origin) + "," + toString(rect.size) + "}";
}

}  // namespace engine
