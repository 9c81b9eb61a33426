#pragma once

#include "frame/core/map_constants.hpp"
#include "screens/advisor/verdicts.hpp"

#include <string_view>
#include <vector>

namespace plotmere {

class City;
struct BuildingSpec;

namespace advisor {

/// Most urgent first: those of placement and connection come before those of supply.
enum class Reason {
    notOnRoad,
    noRoad,
    noMonorail,
    noRailway,
    notNearWater,
    notOnWater,
    noPower,
    noWater,
    noTrash
};

/// A translation key, and an atlas frame.
std::string_view textOf(Reason reason);
std::string_view iconOf(Reason reason);

/// A building that lacks something.
struct Warning {
    const BuildingSpec* building;
    TilePos tile;
    /// In their order; never empty.
    std::vector<Reason> reasons;

    Severity severity() const;
};

/// Utilities first, then those with the most reasons, then those with the most urgent one.
std::vector<Warning> findWarnings(const City& city);

} // namespace advisor

} // namespace plotmere
