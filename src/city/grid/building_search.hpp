#pragma once

#include "city/grid/city.hpp"

namespace plotmere {

/// The next or previous copy in the order of a sweep, going round the map; `from` itself is found last.
std::optional<TilePos> getNextBuilding(const City& city, TilePos from, const BuildingSpec& row);
std::optional<TilePos> getPreviousBuilding(const City& city, TilePos from, const BuildingSpec& row);

/// The copy nearest to `centre`, other than one on that very tile.
std::optional<TilePos> findBuildingInMyCity(const City& city, TilePos centre, const BuildingSpec& row);

} // namespace plotmere
