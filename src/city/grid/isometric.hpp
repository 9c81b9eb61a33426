#pragma once

#include "engine/core/geometry.hpp"
#include "frame/core/map_constants.hpp"

namespace plotmere {

/// The world point of a place on the grid, which may lie between tiles. The map's middle is the origin.
constexpr WorldPoint gridToScreenXY(double x, double y) {
    return {(x - y) * (map::tileW / 2.0), (x + y - map::maxTilesY) * (map::tileH / 2.0)};
}

/// The centre of a tile's diamond. In spite of the name, the result is a point of the world.
constexpr WorldPoint gridToScreenXY(TilePos tile) {
    return gridToScreenXY(tile.x, tile.y);
}

/// The tile whose diamond holds the point. It may lie off the map.
TilePos worldXYToGrid(WorldPoint point);

/// Objects among the buildings are drawn by rising key. The share of x only settles ties within a row.
constexpr double depthKey(WorldPoint point) {
    return point.y + point.x * map::buildingOffsetX;
}

/// The key of a footprint's centre.
constexpr double depthKey(TilePos base, int size = 1) {
    const WorldPoint point = gridToScreenXY(base);
    return depthKey(WorldPoint{point.x, point.y - map::tileH * (size - 1) / 2.0});
}

} // namespace plotmere
