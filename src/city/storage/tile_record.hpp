#pragma once

#include "city/grid/city.hpp"
#include "city/storage/saved_tiles.hpp"
#include "state/saved_map.hpp"

namespace engine {
class Log;
}

// A tileRecord is one tile of the map file: up to 19 fields between commas. Zeros are left empty, and empty
// fields at the end are left off, so bare land is just its height.
namespace plotmere {

std::string writeTileRecord(const SavedTile& tile);
std::string writeTileRecord(const Tile& tile);

/// Any text gives a sound tile: a number outside its range reads as 0, and a building that the catalogue
/// lacks is reported and left out. A building whose clock has not started starts it at `gameTime`.
Tile readTileRecord(std::string_view record, const Catalogue& catalogue, double gameTime,
                    const engine::Log& log);

/// The records of an area of the map, column by column.
SavedMap writeTiles(const Grid<Tile>& tiles, TileArea area = wholeMap);
SavedMap writeTiles(const City& city, TileArea area = wholeMap);
SavedMap writeTiles(const SavedTiles& tiles);

/// Puts the records on the map with the first at `corner`. Those that fall off the map are dropped. Returns
/// how many records the map does not hold whole: those dropped, those naming a building that the catalogue
/// lacks, and empty ones, which stand for a cell that was not a text.
int readTiles(City& city, const SavedMap& records, TilePos corner, double gameTime, const engine::Log& log);

} // namespace plotmere
