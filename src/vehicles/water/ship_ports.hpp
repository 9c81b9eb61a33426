#pragma once

#include "city/grid/city.hpp"
#include "vehicles/heading.hpp"
#include "vehicles/traffic_counts.hpp"

// Where ships berth, and where they may sail.
namespace plotmere {

struct Berth {
    ShipKind kind{};
    TilePos dock;
    /// The way out; absent when both are blocked.
    std::optional<Heading> startDirection;
};

/// The berth of the port whose base tile this is; nothing for any other tile.
std::optional<Berth> getShipSpawnOrientation(const City& city, TilePos base);

/// The berth whose dock this tile is.
std::optional<Berth> berthAt(const City& city, TilePos tile);

/// Whether a ship of that kind may sail onto the tile, other ships aside.
bool isNavigable(const City& city, TilePos tile, ShipKind kind);

/// Whether a straight move onto the tile would leave the ship facing the shore.
bool runsAtShore(const City& city, TilePos tile, Heading heading);

/// A bridge or an overpass crosses the tile, which may lie anywhere.
bool isSpanned(const City& city, TilePos tile);

} // namespace plotmere
