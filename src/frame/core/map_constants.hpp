#pragma once

namespace plotmere {

/// A cell of the map. North is y - 1, south y + 1, west x - 1, east x + 1.
struct TilePos {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const TilePos&) const = default;
    constexpr TilePos moved(int dx, int dy) const { return {x + dx, y + dy}; }
};

/// A point of the world group, before the camera pans and zooms it. Points on the screen are
/// `engine::Point`s.
struct WorldPoint {
    double x = 0;
    double y = 0;

    constexpr bool operator==(const WorldPoint&) const = default;
};

namespace map {

constexpr int maxTilesX = 200;
constexpr int maxTilesY = 200;

/// Sizes in world points.
constexpr double tileW = 60;
constexpr double tileH = 30;
constexpr double bridgeTileH = 37.5;
constexpr double roadH = 40;

/// The weight of world x in a depth key: a whole row of tiles adds less than one point of y.
constexpr double buildingOffsetX = 1 / (tileW * maxTilesX);

/// The vertical squash of the view until the player sets another.
constexpr double defaultYScaleOffset = 0.9;
/// Applied to every vertex of the traffic's route tables.
constexpr double trafficScale = 0.833333;
/// Pedestrians exist only at this zoom or closer.
constexpr double zoomLevelForPeople = 1.25;
/// The zoom at which play begins.
constexpr double zoomLevelForWater = 0.8;

/// Whether the cell is on the map proper, inside its ring of border tiles.
constexpr bool contains(TilePos tile) {
    return tile.x >= 1 && tile.x <= maxTilesX && tile.y >= 1 && tile.y <= maxTilesY;
}

} // namespace map

} // namespace plotmere
