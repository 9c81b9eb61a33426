#pragma once

#include "city/grid/city.hpp"

namespace plotmere {

/// Recounts `buildingsPlaced`. A building that is still being placed is left out.
void countBuildings(City& city);

struct Copies {
    int placed = 0;
    int fullyUpgraded = 0;

    bool operator==(const Copies&) const = default;
};

/// Counts on the map itself, a building that is being placed included.
Copies getCountOfBuildings(const City& city, const BuildingSpec& row);

/// The tile holds a building that the player is not still placing.
inline bool holdsSettledBuilding(const Tile& tile) {
    return tile.building && !tile.activeBuilding;
}

} // namespace plotmere
