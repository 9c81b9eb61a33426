#pragma once

#include "city/grid/grid.hpp"
#include "city/grid/tile.hpp"

#include <cassert>
#include <cstdint>
#include <vector>

namespace plotmere {

/// The part of a tile that its record holds. A save copies the whole map in the frame it is asked for, so
/// this is kept to the size of a cache line, a third of a tile.
struct SavedTile {
    TileNetworks networks;
    std::uint8_t groundType = 0;
    bool isWater = false;
    bool mirrorBuilding = false;
    bool isDiamondYield = false;
    int upgrade = 0;
    double noise = seaFloorHeight;
    const BuildingSpec* building = nullptr;
    double timeLastXP = 0; ///< game time, in seconds
    double timeLastYield = 0;

    static SavedTile of(const Tile& tile) {
        return {tile.networks(), tile.groundType, tile.isWater,  tile.mirrorBuilding, tile.isDiamondYield,
                tile.upgrade,    tile.noise,      tile.building, tile.timeLastXP,     tile.timeLastYield};
    }
};

static_assert(sizeof(SavedTile) <= 64);

/// The saved part of every tile of the map, its border ring left out.
class SavedTiles {
public:
    SavedTiles() : cells(static_cast<std::size_t>(map::maxTilesX) * map::maxTilesY) {}

    void copy(const Grid<Tile>& tiles);

    const SavedTile& operator[](TilePos tile) const { return cells[offsetOf(tile)]; }

private:
    static std::size_t offsetOf(TilePos tile) {
        assert(wholeMap.contains(tile));
        return static_cast<std::size_t>(tile.x - 1) * map::maxTilesY + static_cast<std::size_t>(tile.y - 1);
    }

    std::vector<SavedTile> cells;
};

} // namespace plotmere
