#pragma once

#include "city/grid/city.hpp"

// Each rebuild derives one part of the tile statistics from the tiles, in a sweep of the whole map.
namespace plotmere {

/// The footprints, and the list of tiles with a particle effect or a fire.
void rebuildBuildings(City& city);

/// The traffic fields and the lists of runways and ports. Reads the footprints.
void rebuildTransportation(City& city);

/// The navigable water. Reads the footprints.
void rebuildWater(City& city);

/// The police, fire, health and education coverage. Reads the footprints and the traffic fields.
void rebuildTileStats(City& city);

/// Settles every tile, then does all four, in the order in which they depend on each other. This completes a
/// new or restored map.
void rebuildDerivedData(City& city);

/// Marks the footprint of one new building without a sweep.
void markFootprint(City& city, TilePos base);

} // namespace plotmere
