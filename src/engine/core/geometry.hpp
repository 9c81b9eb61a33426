/*
 * Double-valued points, sizes and upright rectangles, whose operations return new values and
 * change nothing in place. A Bounds is held by its edges, and its size and centre are worked out
 * from them on each call. No operation checks that the minimum edges lie below the maximum ones,
 * so an inverted rectangle can arise and be passed on.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

/// A position or an offset in the coordinates of some group; y grows downwards.
struct Point {
    double x = 0;
    double y = 0;

    constexpr bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }

    double length() const { return std::sqrt(x * x + y * y); }
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr bool operator==(const Size&) const = default;
};

/// An upright rectangle.
struct Bounds {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;

    static constexpr Bounds around(Point centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, centre.x + size.width / 2,
                centre.y + size.height / 2};
    }

    constexpr bool operator==(const Bounds&) const = default;

    constexpr double width() const { return xMax - xMin; }
    constexpr double height() const { return yMax - yMin; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Point centre() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }

    /// Edges count as inside.
    constexpr bool contains(Point point) const {
        return point.x >= xMin && point.x <= xMax && point.y >= yMin && point.y <= yMax;
    }
    /// Touching edges do not overlap.
    constexpr bool overlaps(const Bounds& other) const {
        return xMax > other.xMin && xMin < other.xMax && yMax > other.yMin && yMin < other.yMax;
    }
    // A default Bounds is the point (0, 0), not an empty set: united with x 5 to 7, it gives x 0
    // to 7.
    constexpr Bounds united(const Bounds& other) const {
        return {std::min(xMin, other.xMin), std::min(yMin, other.yMin), std::max(xMax, other.xMax),
                std::max(yMax, other.yMax)};
    }
    // Rectangles that lie apart give inverted bounds: x 0 to 2 with x 5 to 7 gives xMin 5 and xMax
    // 2, a width of -3.
    constexpr Bounds intersected(const Bounds& other) const {
        return {std::max(xMin, other.xMin), std::max(yMin, other.yMin), std::min(xMax, other.xMax),
                std::min(yMax, other.yMax)};
    }
};

} // namespace engine
