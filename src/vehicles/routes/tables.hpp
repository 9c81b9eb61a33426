#pragma once

#include "vehicles/routes/route_table.hpp"
#include "vehicles/traffic_counts.hpp"

// The route tables. Their tile kinds are the fields of TileTraffic, and everything keeps to the right.
namespace plotmere {

/// An overpass's tile kind is this and its piece; a footpath's is that and its piece in the road numbering.
inline constexpr Piece overpassKinds = 26;
inline constexpr Piece footpathKinds = 16;

RouteTable roadRouteTable();
RouteTable peopleRouteTable();
RouteTable trainRouteTable();
RouteTable monorailRouteTable();
RouteTable boatRouteTable(BoatKind kind);

/// As the walker sees it.
enum class Pavement : std::uint8_t { none, right, left };

/// Where a route of the pedestrians' table begins and ends.
Pavement pavementAtStart(const Route& route);
Pavement pavementAtEnd(const Route& route);

} // namespace plotmere
