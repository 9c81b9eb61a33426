#pragma once

#include "city/grid/city.hpp"
#include "city/networks/network_kind.hpp"

// Where the road, path, monorail, railway and subway tools may work.
namespace plotmere {

/// Whether one tap may lay the network on a tile, or take it off.
bool mayTap(const City& city, NetworkKind kind, TilePos tile);

/// A tile on a straight line from the last one laid.
struct ReachMark {
    TilePos tile{};
    int distance = 0;
    /// Away from the origin; the origin itself has none.
    std::optional<Direction> arrow;
    /// Water is only crossed: a line cannot end on it.
    bool isTarget = true;

    bool operator==(const ReachMark&) const = default;
};

/// In each direction as far as the network could be laid in one go.
std::vector<ReachMark> reachFrom(const City& city, NetworkKind kind, TilePos origin);

} // namespace plotmere
