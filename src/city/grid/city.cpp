/*
 * Resets the map and keeps its border ring as water, so that code looking past the edge finds a
 * tile there.
 */
#include "city/grid/city.hpp"

namespace plotmere {

int BuildingCounts::of(const BuildingSpec& row) const {
    // Looks up without inserting, so asking about a building that was never placed adds no entry.
    const auto found = counts.find(&row);
    return found == counts.end() ? 0 : found->second;
}

City::City(const Catalogue& catalogue) : catalogue(catalogue) {
    floodBorder();
}

void City::removeMap() {
    ++generation;
    hasMap = false;
    buildings.fill({});
    // The fill above has emptied the border as well, so its water must be put back.
    floodBorder();
    tileStats.fill({});
    emitterTiles.clear();
    validRunways.clear();
    validShipPorts.clear();
    validHeliports.clear();
    buildingsPlaced.clear();
    // Told last, when the observer can no longer meet anything of the old map.
    observer().mapRemoved();
}

void City::floodBorder() {
    for (TilePos at : mapAndBorder)
        if (!map::contains(at))
            buildings[at] = borderTile();
}

Tile borderTile() {
    Tile tile;
    tile.isWater = true;
    return tile;
}

} // namespace plotmere
