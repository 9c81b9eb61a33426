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

} // namespace plotmere
