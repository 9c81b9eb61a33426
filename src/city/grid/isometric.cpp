#include "city/grid/isometric.hpp"

#include <cmath>

namespace plotmere {
namespace {

// Anything this far out, or no number at all, is simply off the map.
int nearestCoordinate(double value) {
    constexpr double farAway = 1e6;
    return static_cast<int>(std::fmin(std::fmax(std::floor(value + 0.5), -farAway), farAway));
}

} // namespace

TilePos worldXYToGrid(WorldPoint point) {
    const double difference = point.x / (map::tileW / 2.0);
    const double sum = point.y / (map::tileH / 2.0) + map::maxTilesY;
    return {nearestCoordinate((sum + difference) / 2), nearestCoordinate((sum - difference) / 2)};
}

TilePos screenXYToGrid(engine::Point point, const WorldView& view) {
    return worldXYToGrid(
        {(point.x - view.origin.x) / view.zoom, (point.y - view.origin.y) / (view.zoom * view.yScaleOffset)});
}

double getRadius(double x1, double y1, double x2, double y2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

} // namespace plotmere
