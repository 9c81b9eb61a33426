#pragma once

#include "city/grid/city.hpp"

namespace plotmere {

/// Recounts `buildingsPlaced`.
void countBuildings(City& city);

struct Copies {
    int placed = 0;
    int fullyUpgraded = 0;

    bool operator==(const Copies&) const = default;
};

/// Counts on the map itself, so it holds between two recounts too.
Copies getCountOfBuildings(const City& city, const BuildingSpec& row);

} // namespace plotmere
