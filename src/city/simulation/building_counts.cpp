/*
 * Walks the whole map to tally the buildings standing on it, either all of them into the city's
 * stored list or the copies of one catalogue row, matched by address.
 */
#include "city/simulation/building_counts.hpp"

namespace plotmere {

void countBuildings(City& city) {
    city.buildingsPlaced.clear();
    for (TilePos at : wholeMap)
        if (const Tile& tile = city.buildings[at]; tile.building)
            city.buildingsPlaced.add(*tile.building);
}

Copies getCountOfBuildings(const City& city, const BuildingSpec& row) {
    Copies copies;
    for (TilePos at : wholeMap) {
        if (const Tile& tile = city.buildings[at]; tile.building == &row) {
            ++copies.placed;
            copies.fullyUpgraded += tile.upgrade == maxUpgrade;
        }
    }
    return copies;
}

} // namespace plotmere
