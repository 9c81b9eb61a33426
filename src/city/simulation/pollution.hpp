#pragma once

#include "city/grid/city.hpp"
#include "city/simulation/game_tables.hpp"

// The field of pollution and greenery, and what it does to the buildings that stand in it.
namespace plotmere {

inline constexpr double maxPollutionFactor = 0.4;

void clearPollution(City& city);
/// Adds to the field what the buildings, water and rails in the area give off.
void spreadPollution(City& city, const PollutionKernels& kernels, TileArea area);
/// Reads the finished field around each building of the area.
void applyPollutionFactors(City& city, const PollutionKernels& kernels, TileArea area);

struct Environment {
    double pollution = 0;
    double ecology = 0;
};

/// What a tile's networks and building add to the city's totals.
Environment environmentOf(const Tile& tile);

} // namespace plotmere
