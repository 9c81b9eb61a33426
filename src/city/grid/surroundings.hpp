#pragma once

#include "city/grid/city.hpp"

// What covers a tile, and what lies under or beside a footprint. All of these take any position.
namespace plotmere {

/// Any building or tree, as of the last rebuildBuildings.
inline bool isTileABuilding(const City& city, TilePos tile) {
    return map::contains(tile) && city.tileStats[tile].isBuilding();
}

/// The same, but for ordinary trees, which give way to whatever is built. Trees bought with gold do not.
bool isTileOccupied(const City& city, TilePos tile);

/// All land is open to build on.
constexpr bool isTileLocked(TilePos tile) {
    return !map::contains(tile);
}

/// These look at the footprint and the ring of tiles around it, corners included.
/// The first two read the derived data. A path, a tunnel or a car park counts as road.
bool isNextToRoad(const City& city, TilePos base, int size);
bool serviceAccessTest(const City& city, TilePos base, int size); ///< any network
bool isNextToMonorail(const City& city, TilePos base, int size);
bool isNextToSubway(const City& city, TilePos base, int size);
bool isNextToWater(const City& city, TilePos base, int size);

/// These look along the four sides only. A station needs a straight or a T piece.
bool isNextToTrack(const City& city, TilePos base, int size);
bool isNextToStationTrack(const City& city, TilePos base, int size);

bool isOnWater(const City& city, TilePos base, int size);
/// On a monorail straight; false for a footprint wider than two tiles.
bool isOnMonorail(const City& city, TilePos base, int size);

} // namespace plotmere
