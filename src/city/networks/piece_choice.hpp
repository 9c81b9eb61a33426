#pragma once

#include "city/grid/grid.hpp"
#include "city/networks/network_kind.hpp"

// Which piece a tile shows, given its neighbours. Nothing here changes a tile.
namespace plotmere {

/// The piece of a network on this tile, whether or not it carries it yet; for water the shore frame. Off the
/// map it is 0. Junctions of parallel lines depend on the pieces that the neighbours have stored.
Joint getJoiningTiles(const Grid<Tile>& buildings, TilePos tile, NetworkKind kind);

/// The road on this map tile is one of two lanes side by side.
bool isAvenueTile(const Grid<Tile>& buildings, TilePos tile);

/// The axis of a dirt road drawn as a straight: a straight, or a tunnel mouth that no dirt road enters.
std::optional<Axis> dirtStraightAxis(const Grid<Tile>& buildings, TilePos tile);

/// On a straight of dirt road, the side on which the dirt ends. Such a tile shows a transition piece.
std::optional<Direction> pavedSide(const Grid<Tile>& buildings, TilePos tile);

inline bool isRoadTransitionPiece(const Grid<Tile>& buildings, TilePos tile) {
    return pavedSide(buildings, tile).has_value();
}

} // namespace plotmere
