/*
 * Works out the points, area and triangles of polygons, and the offsets for their edges. The y
 * axis points down, so a positive cross product is a clockwise turn on the screen; the signs used
 * here rest on that. A closed outline does not repeat its first point at the end, because the
 * loops wrap round to it by remainder.
 */
#include "engine/graphics/outline.hpp"

#include "engine/graphics/affine.hpp"

#include <numeric>

namespace engine::outline {
namespace {

double cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

// Heading right, (1, 0) gives (0, -1), which is up on the screen. Points that coincide have no
// direction and give (0, 0) instead of dividing by zero.
Point leftOf(Point from, Point to) {
    const Point along = to - from;
    const double length = along.length();
    return length > 0 ? Point{along.y, -along.x} * (1 / length) : Point{};
}

} // namespace

std::vector<Point> roundedRect(const Bounds& box, Size cornerRadius, double pixelsPerPoint) {
    const Point radius{std::min(cornerRadius.width, box.width() / 2),
                       std::min(cornerRadius.height, box.height() / 2)};
    const double pixels = std::max(radius.x, radius.y) * pixelsPerPoint;
    // A radius of 25 pixels gives 5 * 1.6 = 8 steps, so 9 points a corner. Without a radius there
    // are no steps and each corner is one point.
    const int steps = pixels > 0 ? static_cast<int>(std::clamp(std::sqrt(pixels) * 1.6, 2.0, 40.0)) : 0;
    const Point centres[] = {{box.xMax - radius.x, box.yMax - radius.y},
                             {box.xMin + radius.x, box.yMax - radius.y},
                             {box.xMin + radius.x, box.yMin + radius.y},
                             {box.xMax - radius.x, box.yMin + radius.y}};
    std::vector<Point> points;
    points.reserve(4 * static_cast<std::size_t>(steps + 1));
    // Bottom right comes first, and each corner starts at the angle where the last one ended.
    // Where two arcs meet in the middle of a side their end points coincide, hence the clean-up
    // below.
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            const double angle =
                (corner + static_cast<double>(step) / std::max(steps, 1)) * 90 * radiansPerDegree;
            points.push_back(centres[corner] + Point{radius.x * std::cos(angle), radius.y * std::sin(angle)});
        }
    }
    dropRepeats(points, true);
    return points;
}

void dropRepeats(std::vector<Point>& points, bool isClosed) {
    const auto coincide = [](Point a, Point b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) < 1e-4; };
    points.erase(std::unique(points.begin(), points.end(), coincide), points.end());
    if (isClosed && points.size() > 1 && coincide(points.front(), points.back()))
        points.pop_back();
}

double signedArea(std::span<const Point> points) {
    double twice = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
        twice += cross(points[i], points[(i + 1) % points.size()]);
    return twice / 2;
}

bool contains(std::span<const Point> points, Point point) {
    bool isInside = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point a = points[i];
        const Point b = points[(i + 1) % points.size()];
        // Counts the edges to the right of the point; an odd number means inside. Using > for both
        // ends counts a shared corner once and passes over level edges, so the division never
        // meets zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
            isInside = !isInside;
    }
    return isInside;
}

// Ear clipping.
std::vector<std::uint32_t> triangulate(std::span<const Point> points) {
    std::vector<std::uint32_t> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    const double turn = signedArea(points) < 0 ? -1 : 1;
    // `turn` makes the test work for either direction of the outline. Zero counts as inside, so
    // another corner that merely touches a triangle blocks the cut.
    const auto isInsideEdge = [&](std::uint32_t from, std::uint32_t to, std::uint32_t corner) {
        return turn * cross(points[to] - points[from], points[corner] - points[from]) >= 0;
    };

    std::vector<std::uint32_t> triangles;
    for (std::size_t at = 0, misses = 0; left.size() >= 3;) {
        at %= left.size();
        const std::uint32_t a = left[(at + left.size() - 1) % left.size()];
        const std::uint32_t b = left[at];
        const std::uint32_t c = left[(at + 1) % left.size()];
        const bool isEar =
            isInsideEdge(a, b, c) && std::none_of(left.begin(), left.end(), [&](std::uint32_t other) {
                return other != a && other != b && other != c && isInsideEdge(a, b, other) &&
                       isInsideEdge(b, c, other) && isInsideEdge(c, a, other);
            });
        // An outline that crosses itself runs out of ears; cutting anyway makes sure of an end.
        if (isEar || ++misses > left.size()) {
            triangles.insert(triangles.end(), {a, b, c});
            // `at` now names the corner after the one cut, or is wrapped at the top of the loop.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        } else {
            ++at;
        }
    }
    return triangles;
}

std::vector<Point> mitres(std::span<const Point> points, bool isClosed) {
    const std::size_t count = points.size();
    std::vector<Point> offsets(count);
    for (std::size_t i = 0; i < count; ++i) {
        Point before = leftOf(points[(i + count - 1) % count], points[i]);
        Point after = leftOf(points[i], points[(i + 1) % count]);
        if (!isClosed && i == 0)
            before = after;
        if (!isClosed && i == count - 1)
            after = before;
        // At a right angle (0, -1) and (1, 0) average to (0.5, -0.5) with a squared length of 0.5,
        // so the offset is (1, -1). With the bound no offset is longer than 2.
        const Point mean = (before + after) * 0.5;
        // The bound keeps the spike of a sharp corner short.
        offsets[i] = mean * (1 / std::max(mean.x * mean.x + mean.y * mean.y, 0.25));
    }
    return offsets;
}

} // namespace engine::outline
