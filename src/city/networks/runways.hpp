#pragma once

#include "city/grid/city.hpp"

namespace plotmere {

/// Every working runway, in the order of a sweep. One that lands where a `previous` one did stays in use.
std::vector<Runway> findRunways(const Grid<Tile>& buildings, const std::vector<Runway>& previous);

/// Whether the tile is one of the runwayTiles: part of a working strip.
bool isRunwayTile(const City& city, TilePos tile);

} // namespace plotmere
