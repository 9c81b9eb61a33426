#pragma once

#include "city/grid/city.hpp"

namespace plotmere {

/// Fills waterTile and canShipBeHere of every map tile.
void deriveNavigableWater(City& city);

} // namespace plotmere
