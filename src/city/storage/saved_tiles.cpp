/*
 * Copies tiles in the order of wholeMap, which must match the indexing of offsetOf.
 */
#include "city/storage/saved_tiles.hpp"

namespace plotmere {

void SavedTiles::copy(const Grid<Tile>& tiles) {
    auto cell = cells.begin();
    for (const TilePos tile : wholeMap)
        *cell++ = SavedTile::of(tiles[tile]);
}

} // namespace plotmere
