/*
 * Builds the outlines, paths and placements from which shapes are drawn. The round outlines all
 * rest on arc, and closed ones leave out a repeated end point. The path functions work span by
 * span along a line of points.
 */
#include "art/model/shapes.hpp"

namespace art {

Outline arc(Vec2 centre, Vec2 radii, double fromDegrees, double toDegrees, int steps) {
    Outline points;
    // Both ends are included, so `steps` spans give steps + 1 points; `steps` must be at least 1.
    // The arc runs backwards when the end angle is the smaller.
    for (int i = 0; i <= steps; ++i)
        points.push_back(centre + radii * polar(1, std::lerp(fromDegrees, toDegrees, double(i) / steps)));
    return points;
}

Outline ellipse(Vec2 centre, Vec2 radii, int sides) {
    // Starting half a step in turns flat sides, not corners, towards the axes: 4 sides give 45,
    // 135, 225 and 315 degrees.
    return arc(centre, radii, 180.0 / sides, 360 - 180.0 / sides, sides - 1);
}

Outline regular(Vec2 centre, double radius, int sides) {
    return ellipse(centre, Vec2(radius), sides);
}

Outline rounded(Rect rect, double radius) {
    Outline points;
    // The falling angles need the corners to come in the order low x and low y, low x and high y,
    // high x and high y, high x and low y. Points that coincide are dropped, as when the radius is
    // zero or half a side.
    double angle = 270;
    for (const Vec2 corner : rect.inset(radius).outline()) {
        for (const Vec2 point : arc(corner, Vec2(radius), angle, angle - 90, 5))
            if (points.empty() || glm::distance(point, points.back()) > 1e-6)
                points.push_back(point);
        angle -= 90;
    }
    if (glm::distance(points.front(), points.back()) < 1e-6)
        points.pop_back();
    return points;
}

Path raised(const Outline& outline, double z) {
    Path path;
    for (const Vec2 point : outline)
        path.emplace_back(point, z);
    return path;
}

Path curve(const Path& through, int stepsBetween) {
    const int last = int(through.size()) - 1;
    const auto point = [&](int i) { return through[std::clamp(i, 0, last)]; };
    Path line;
    for (int i = 0; i < last; ++i)
        for (int step = 0; step < stepsBetween; ++step) {
            // A Catmull-Rom span.
            const double t = double(step) / stepsBetween;
            // Beyond either end the end point itself is repeated, so the curve passes through
            // every given point.
            const Vec3 a = point(i - 1), b = point(i), c = point(i + 1), d = point(i + 2);
            line.push_back(b + 0.5 * t *
                                   (c - a + t * (2. * a - 5. * b + 4. * c - d + t * (3. * (b - c) + d - a))));
        }
    line.push_back(through.back());
    return line;
}

Path beside(const Path& line, double offset) {
    const auto sideways = [&](std::size_t span) {
        const Vec2 run = Vec2(line[span + 1] - line[span]);
        return glm::length(run) < 1e-9 ? Vec2(0, 1) : glm::normalize(Vec2(-run.y, run.x));
    };
    Path moved;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Vec2 before = sideways(i == 0 ? 0 : i - 1);
        const Vec2 after = sideways(std::min(i, line.size() - 2));
        // Lengthens the shift at a bend so that both spans keep their distance: a right-angled
        // left turn from east to north gives (-1, 1). The floor of 0.3 limits the spike at
        // hairpins. The line needs at least two points.
        const Vec2 mitre = (before + after) / std::max(0.3, 1 + glm::dot(before, after));
        moved.push_back(line[i] + Vec3(mitre * offset, 0));
    }
    return moved;
}

std::vector<Place> along(const Path& line, double spacing) {
    std::vector<double> reached{0};
    for (std::size_t i = 1; i < line.size(); ++i)
        reached.push_back(reached.back() + glm::distance(line[i - 1], line[i]));
    // Spacing is adjusted so that stops fall on both ends: a line of 10 with spacing 3 gets 3 gaps
    // of 3.33 and 4 stops.
    const int gaps = std::max(1, int(std::lround(reached.back() / spacing)));
    std::vector<Place> stops;
    std::size_t end = 1;
    for (int i = 0; i <= gaps; ++i) {
        const double distance = reached.back() * i / gaps;
        // Distances only grow, so `end` never has to go back.
        while (end + 1 < line.size() && reached[end] < distance)
            ++end;
        const Vec3 run = line[end] - line[end - 1];
        const Vec3 p =
            line[end - 1] + run * ((distance - reached[end - 1]) / std::max(1e-9, glm::length(run)));
        stops.push_back({p.x, p.y, p.z, glm::degrees(std::atan2(run.y, run.x))});
    }
    return stops;
}

std::vector<Vec2> grid(Rect area, int columns, int rows) {
    std::vector<Vec2> centres;
    // Gives cell centres row by row: 5 columns over a width of 10 lie at 1, 3, 5, 7 and 9 from the
    // edge.
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            centres.emplace_back(area.x + area.w * (column + 0.5) / columns,
                                 area.y + area.d * (row + 0.5) / rows);
    return centres;
}

} // namespace art
