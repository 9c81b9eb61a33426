/*
 * Reads a tile and its neighbours straight from the grid at each call, so it shows later changes
 * and the grid must outlive it.
 */
#pragma once

#include "city/grid/direction.hpp"
#include "city/grid/grid.hpp"
#include "city/grid/tile.hpp"

namespace plotmere {

/// A map tile and its eight neighbours.
class Neighbourhood {
public:
    Neighbourhood(const Grid<Tile>& tiles, TilePos centre) : tiles(tiles), middle(centre) {
        // The border ring supplies all eight neighbours for map tiles only.
        assert(map::contains(centre));
    }

    const Tile& centre() const { return tiles[middle]; }
    const Tile& operator[](Direction side) const { return tiles[step(middle, side)]; }
    const Tile& corner(Direction first, Direction second) const {
        return tiles[step(step(middle, first), second)];
    }

private:
    const Grid<Tile>& tiles;
    TilePos middle;
};

} // namespace plotmere
