/*
 * Puts a saved map on the city in a fixed order: the old map is removed, the tiles are read, and
 * only then is the derived data rebuilt from them. A map with as many columns as the city goes
 * straight in at the first tile; another size passes through resizeMap, which centres it and, if
 * smaller, grows land around it.
 */
#include "city/storage/restore_map.hpp"

#include "city/grid/rebuild.hpp"
#include "city/storage/tile_record.hpp"
#include "city/terrain/countryside.hpp"
#include "engine/core/log.hpp"
#include "state/game_stats.hpp"

namespace plotmere {
namespace {

// When the sizes differ by an odd number, the spare row and column are at the south and east.
int resizeMap(City& city, const SavedMap& saved, double gameTime, engine::Random& random,
              const engine::Log& log) {
    const int edge = static_cast<int>(saved.size());
    // The column count stands for both edges. If the city is 200 wide, 160 columns give offset 20
    // and fill tiles 21 to 180; 240 give -20, so reading starts at -19.
    const int offset = (map::maxTilesX - edge) / 2;
    const bool expands = edge < map::maxTilesX;
    log.print("{0} from {1}x{1} to {2}x{3}", expands ? "expanding" : "reducing", edge, map::maxTilesX,
              map::maxTilesY);
    log.print("offset is {}", offset);
    if (expands)
        log.print("relocate");
    const TileArea oldMap{{offset + 1, offset + 1}, {offset + edge, offset + edge}};
    const int dropped = readTiles(city, saved, oldMap.low, gameTime, log);
    if (expands)
        growCountrysideAround(city, oldMap, random, log);
    log.print("{}", expands ? "expansion complete" : "reduction complete");
    return dropped;
}

} // namespace

int restoreMap(City& city, GameStats& gameStats, const SavedMap& saved, engine::Random& random,
               const engine::Log& log) {
    log.print("data size = {}", saved.size());
    city.removeMap();
    const int dropped = saved.size() == map::maxTilesX
                            ? readTiles(city, saved, wholeMap.low, gameStats.gameTime, log)
                            : resizeMap(city, saved, gameStats.gameTime, random, log);
    rebuildDerivedData(city);
    gameStats.placePadlocks();
    return dropped;
}

} // namespace plotmere
