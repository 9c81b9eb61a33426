#pragma once

#include "city/grid/city.hpp"

namespace plotmere {

/// How far a service reaches along each axis, in tiles. The tile must hold a building.
int serviceReach(const Tile& service);

void deriveServiceCoverage(City& city);

struct ServiceCounts {
    int police = 0;
    int fire = 0;
    int health = 0;
    int education = 0;

    bool operator==(const ServiceCounts&) const = default;
};

/// The working services that reach any tile of a footprint.
ServiceCounts getCountOfCityServicesForBuilding(const City& city, TilePos base, int size);

} // namespace plotmere
