#pragma once

#include "art/core/maths.hpp"

#include <vector>

// Models are measured in metres. x runs east (down the screen to the right), y runs south (down the
// screen to the left) and z runs up. The camera sees tops, south faces (sunlit) and east faces (shaded).
namespace art {

constexpr double tileSize = 20;

/// Where something stands. `turn` is in degrees, from east towards south.
struct Place {
    double x = 0, y = 0, z = 0;
    double turn = 0;
    double scale = 1;
};

/// An upright rectangle. Seen from outside, `corner` is its bottom left; at `turn` 0 it faces south.
struct Wall {
    Vec3 corner;
    double turn;
    double width;
    double height;

    /// The spot `share` of the way along the foot and `up` above it, turned so that +y points outwards.
    Place at(double share = 0.5, double up = 0) const {
        const Vec2 along = polar(width * share, turn);
        return {corner.x + along.x, corner.y + along.y, corner.z + up, turn};
    }

    /// The strip from `from` to `to` metres above the foot.
    Wall band(double from, double to) const { return {corner + Vec3(0, 0, from), turn, width, to - from}; }

    /// The stretch between two shares of the width.
    Wall part(double from, double to) const {
        return {corner + Vec3(polar(width * from, turn), 0), turn, width * (to - from), height};
    }
};

/// The wall over the line from `left` to `right`, as seen from outside.
inline Wall wallBetween(Vec2 left, Vec2 right, double z, double height) {
    const Vec2 run = right - left;
    return {{left, z}, glm::degrees(std::atan2(run.y, run.x)), glm::length(run), height};
}

/// A rectangle of ground: its north-west corner, its width along x and its depth along y.
struct Rect {
    double x, y, w, d;

    Vec2 centre() const { return {x + w / 2, y + d / 2}; }
    Rect inset(double by) const { return {x + by, y + by, w - 2 * by, d - 2 * by}; }
    std::vector<Vec2> outline() const { return {{x, y}, {x, y + d}, {x + w, y + d}, {x + w, y}}; }
};

/// Its lowest north-west corner, then its width along x, depth along y and height.
struct Box {
    double x, y, z, w, d, h;

    double top() const { return z + h; }
    Rect plan() const { return {x, y, w, d}; }
    /// A point of the top, by shares of the width and the depth.
    Vec3 onTop(double alongX = 0.5, double alongY = 0.5) const {
        return {x + w * alongX, y + d * alongY, top()};
    }
    /// Narrower on all four sides; wider when `by` is negative.
    Box inset(double by) const { return {x + by, y + by, z, w - 2 * by, d - 2 * by, h}; }
    /// A box that stands on this one.
    Box above(double height, double setBack = 0) const { return inset(setBack).band(h, h + height); }
    /// The slice from `from` to `to` metres above the bottom.
    Box band(double from, double to) const { return {x, y, z + from, w, d, to - from}; }

    Wall south() const { return {{x, y + d, z}, 0, w, h}; }
    Wall east() const { return {{x + w, y + d, z}, -90, d, h}; }
    Wall north() const { return {{x + w, y, z}, 180, w, h}; }
    Wall west() const { return {{x, y, z}, 90, d, h}; }
    std::vector<Wall> walls() const { return {south(), east(), north(), west()}; }
};

/// A box around a point of its bottom.
inline Box centred(Vec3 foot, double w, double d, double h) {
    return {foot.x - w / 2, foot.y - d / 2, foot.z, w, d, h};
}

using Outline = std::vector<Vec2>;
using Path = std::vector<Vec3>;

/// Points from one angle to another on an ellipse, both ends included.
Outline arc(Vec2 centre, Vec2 radii, double fromDegrees, double toDegrees, int steps = 12);
Outline ellipse(Vec2 centre, Vec2 radii, int sides = 32);
/// A regular polygon with a side facing east.
Outline regular(Vec2 centre, double radius, int sides);
Outline rounded(Rect rect, double radius);
Path raised(const Outline& outline, double z);
/// A smooth line through the points.
Path curve(const Path& through, int stepsBetween = 6);
/// The line moved sideways by `offset`: to the south where it runs east.
Path beside(const Path& line, double offset);
/// Evenly spaced stops, both ends included and about `spacing` apart, each turned along the line.
std::vector<Place> along(const Path& line, double spacing);
/// The centres of the cells of a grid over `area`.
std::vector<Vec2> grid(Rect area, int columns, int rows);

} // namespace art
