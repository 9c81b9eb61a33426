/*
 * Carries positions, offsets and boxes from one coordinate system to another, as a linear part
 * held in two axes plus an origin. Chaining and undoing maps both rest on turn, which applies the
 * linear part alone.
 */
#pragma once

#include "engine/core/geometry.hpp"

#include <numbers>
#include <optional>

namespace engine {

constexpr double radiansPerDegree = std::numbers::pi / 180;

/// Maps (x, y) to `origin` + x `xAxis` + y `yAxis`.
struct Affine {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    // Scales first, then rotates. Scales 2 and 3 at 90 degrees give the axes (0, 2) and (-3, 0),
    // up to rounding.
    static Affine of(Point position, double xScale, double yScale, double degrees) {
        if (degrees == 0)
            return {{xScale, 0}, {0, yScale}, position};
        const double cos = std::cos(degrees * radiansPerDegree);
        const double sin = std::sin(degrees * radiansPerDegree);
        return {{cos * xScale, sin * xScale}, {-sin * yScale, cos * yScale}, position};
    }

    constexpr bool operator==(const Affine&) const = default;

    /// For offsets and speeds, which a move leaves alone.
    constexpr Point turn(Point offset) const { return xAxis * offset.x + yAxis * offset.y; }
    constexpr Point operator()(Point point) const { return origin + turn(point); }
    /// `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {turn(inner.xAxis), turn(inner.yAxis), (*this)(inner.origin)};
    }

    // The upright box that holds the mapped one: 4 by 2 turned by 90 degrees becomes about 2 by 4.
    // The absolute values keep sizes positive under mirroring.
    constexpr Bounds operator()(const Bounds& box) const {
        const Point centre = (*this)(box.centre());
        return Bounds::around(centre, {std::abs(xAxis.x * box.width()) + std::abs(yAxis.x * box.height()),
                                       std::abs(xAxis.y * box.width()) + std::abs(yAxis.y * box.height())});
    }

    constexpr bool isUpright() const { return xAxis.y == 0 && yAxis.x == 0; }
    constexpr double determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// None when the map flattens the plane.
    std::optional<Affine> inverse() const {
        const double scale = 1 / determinant();
        if (!std::isfinite(scale))
            return std::nullopt;
        Affine back{Point{yAxis.y, -xAxis.y} * scale, Point{-yAxis.x, xAxis.x} * scale};
        // Undoes the move after the turn: for scale 2 and origin 10 the way back is x / 2 - 5,
        // which takes 14 to 2.
        back.origin = back.turn(origin) * -1;
        return back;
    }
};

} // namespace engine
