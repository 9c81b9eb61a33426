#pragma once

#include "city/grid/city.hpp"
#include "city/networks/network_kind.hpp"

namespace plotmere {

class EditCache;

/// Settles what follows from a tile's surroundings: a road without a piece is a lone one, a lone stretch of
/// dirt road is paved, and a station's tile holds no subway piece. These changes are saved.
void settleTile(Grid<Tile>& buildings, TilePos tile);

/// Settles what follows from a tile's surroundings (a lone stretch of dirt road is paved) and has its ground
/// and networks drawn again. Call it after changing any of them. Border tiles are left alone.
void drawBackground(City& city, TilePos tile);

/// Chooses the pieces of one network anew in a small window around a tile, which may lie anywhere.
/// Trees that no longer fit their path, monorail or railway piece are recorded in `felled` and removed;
/// without a cache they stay.
void redrawNetwork(City& city, NetworkKind kind, TilePos centre, EditCache* felled = nullptr);

inline void redrawRoads(City& city, TilePos centre) {
    redrawNetwork(city, NetworkKind::road, centre);
}

inline void redrawSubway(City& city, TilePos centre) {
    redrawNetwork(city, NetworkKind::subway, centre);
}

inline void redrawWater(City& city, TilePos centre) {
    redrawNetwork(city, NetworkKind::water, centre);
}

/// Takes the network off a tile that is left with its lone piece, and says whether it did.
bool removeLonePiece(City& city, NetworkKind kind, TilePos tile);

} // namespace plotmere
