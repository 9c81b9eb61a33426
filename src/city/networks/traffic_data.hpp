#pragma once

#include "city/grid/city.hpp"

namespace plotmere {

/// Fills the TileTraffic of every map tile, arms the tolls and marks the avenues.
void deriveTrafficData(City& city);

/// The path piece of a tile in the road numbering; 0 for a lone piece.
Piece indexPathNew(const Tile& tile);

} // namespace plotmere
