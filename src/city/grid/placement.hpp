#pragma once

#include "city/grid/city.hpp"

namespace plotmere {

/// The building that the placement rules are asked about.
struct Placement {
    const BuildingSpec& row;
    bool mirrored = false;
    /// The tile that holds the building while it is dragged about, if any. It never stands in its own way.
    std::optional<TilePos> start;
};

/// Whether the building may stand with its base tile at `base`. Reads the footprints of the last rebuild.
bool canPlace(const City& city, const Placement& building, TilePos base);

/// The nearest other tile where it may, if there is one.
std::optional<TilePos> getFreeTile(const City& city, const Placement& building, TilePos near);

} // namespace plotmere
