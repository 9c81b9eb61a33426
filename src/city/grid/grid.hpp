#pragma once

#include "city/grid/tile_area.hpp"

#include <cassert>
#include <vector>

namespace plotmere {

/// One cell for every tile of the map and of its border ring, stored in the order that sweeps walk them.
template <class Cell>
class Grid {
public:
    Grid() : cells(columns * rows) {}

    Cell& operator[](TilePos tile) { return cells[offsetOf(tile)]; }
    const Cell& operator[](TilePos tile) const { return cells[offsetOf(tile)]; }

    /// References to cells stay valid.
    void fill(const Cell& cell) { std::fill(cells.begin(), cells.end(), cell); }

    bool operator==(const Grid&) const = default;

private:
    static constexpr std::size_t columns = map::maxTilesX + 2;
    static constexpr std::size_t rows = map::maxTilesY + 2;

    static std::size_t offsetOf(TilePos tile) {
        assert(mapAndBorder.contains(tile));
        return static_cast<std::size_t>(tile.x) * rows + static_cast<std::size_t>(tile.y);
    }

    std::vector<Cell> cells;
};

} // namespace plotmere
