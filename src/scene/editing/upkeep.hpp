#pragma once

#include "city/grid/tile.hpp"

// What has to follow a change to the buildings of the map.
namespace plotmere {

class Workbench;
struct EditingNeeds;

/// The derived data that changes have made stale. Each part takes a sweep of the whole map to renew.
struct StaleData {
    bool water = false;
    bool coverage = false;
    bool transport = false;

    static constexpr StaleData everything() { return {.water = true, .coverage = true, .transport = true}; }

    /// A building has come to a tile, or left it.
    void note(const BuildingSpec& row, const Tile& tile);
};

/// Renews those parts, which read the footprints, and the aircraft and ships that depend on them.
void rebuild(const EditingNeeds& use, StaleData stale);

/// Saves and uploads at once, and starts the statistics in the next frame.
void saveAndRecalculate(Workbench& use);

} // namespace plotmere
