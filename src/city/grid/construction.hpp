#pragma once

#include "city/grid/city.hpp"

// Putting buildings on tiles and taking them off. None of these asks the placement rules or charges anything.
namespace plotmere {

/// Money, gold, diamonds or food.
bool yieldsAnything(const BuildingSpec& row);

/// Starts the clock of a building that earns, unless it runs already.
void startIncomeClock(Tile& tile, double gameTime);

/// Builds in one go: fells the trees on the footprint, fills the base tile and marks the footprint.
void placeBuilding(City& city, TilePos base, const BuildingSpec& row, bool mirrored, double gameTime);

/// Empties a base tile and mends the subway that led to a station there. The footprint stays marked until the
/// next rebuildBuildings.
void removeBuilding(City& city, TilePos base);

/// The same for a tree; any other building stays.
void removeTree(City& city, TilePos tile);

/// Takes the building, with its level and clocks, to another tile and tests its connections there.
void moveBuildingFrom(City& city, TilePos from, TilePos to);

} // namespace plotmere
