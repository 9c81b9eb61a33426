#pragma once

#include "engine/core/geometry.hpp"

#include <cstdint>
#include <span>
#include <vector>

// The geometry of polygons and lines.
namespace engine::outline {

/// Clockwise; `pixelsPerPoint` decides how finely the corners are divided. A radius of half the size
/// gives an ellipse.
std::vector<Point> roundedRect(const Bounds& box, Size cornerRadius, double pixelsPerPoint);

/// Drops each point that repeats the one before, and for a closed outline a last one that repeats the first.
void dropRepeats(std::vector<Point>& points, bool isClosed);

/// Positive when the outline runs clockwise on the screen.
double signedArea(std::span<const Point> points);
bool contains(std::span<const Point> points, Point point);

/// Corner numbers, three a triangle, for any outline that does not cross itself.
std::vector<std::uint32_t> triangulate(std::span<const Point> points);

/// For each point, the offset that moves both of its edges one unit to their left: outwards on a
/// clockwise outline.
std::vector<Point> mitres(std::span<const Point> points, bool isClosed);

} // namespace engine::outline
