#pragma once

#include "city/grid/direction.hpp"
#include "city/grid/tile_area.hpp"
#include "frame/core/building_spec.hpp"

#include <optional>

namespace plotmere {

enum class RunwayKind { civil, military, aircraftCarrier, aircraft };

/// A strip of runway pieces, a carrier, or an airfield (RunwayKind::aircraft).
struct Runway {
    TilePos tile{}; ///< near the middle of a strip; the base tile of a carrier or an airfield
    RunwayKind whichOne = RunwayKind::civil;
    Axis axis = Axis::alongX;
    /// Where aircraft head, away from the strip's end piece. Carriers always have one, airfields never.
    std::optional<Direction> orientation;
    int length = 0;                ///< half a strip, in tiles; 2 on a carrier
    std::optional<TileArea> strip; ///< from its first tile to its last
    int offsetX = 0;               ///< from a carrier's base tile to its deck, in tiles
    int offsetY = 0;
    const BuildingSpec* building = nullptr; ///< airfields only
    bool inUse = false;                     ///< taken by an aeroplane; survives a rebuild
};

/// A ship port or a heliport.
struct Port {
    TilePos tile{};
    const BuildingSpec* building = nullptr;
    bool mirrored = false;

    bool operator==(const Port&) const = default;
};

} // namespace plotmere
