/*
 * Finds copies of a building by comparing catalogue row pointers, so a row must be the catalogue's
 * own and not a copy of it. Stepping to the next or previous one shares a single circular walk
 * that differs only in its stride.
 */
#include "city/grid/building_search.hpp"

namespace plotmere {
namespace {

constexpr int tileCount = map::maxTilesX * map::maxTilesY;

std::optional<TilePos> findInSweepOrder(const City& city, TilePos from, const BuildingSpec& row, int stride) {
    assert(map::contains(from));
    // Numbers the tiles from 0, column by column, so that y changes fastest.
    int place = (from.x - 1) * map::maxTilesY + from.y - 1;
    for (int steps = 0; steps < tileCount; ++steps) {
        // Adding the tile count keeps the sum from going negative: from place 0 with stride -1 it
        // yields the last tile of the map.
        place = (place + stride + tileCount) % tileCount;
        const TilePos at{place / map::maxTilesY + 1, place % map::maxTilesY + 1};
        if (city.buildings[at].building == &row)
            return at;
    }
    return std::nullopt;
}

} // namespace

std::optional<TilePos> getNextBuilding(const City& city, TilePos from, const BuildingSpec& row) {
    return findInSweepOrder(city, from, row, 1);
}

std::optional<TilePos> getPreviousBuilding(const City& city, TilePos from, const BuildingSpec& row) {
    return findInSweepOrder(city, from, row, -1);
}

std::optional<TilePos> findBuildingInMyCity(const City& city, TilePos centre, const BuildingSpec& row) {
    return findAround(centre, [&](TilePos at) { return city.buildings[at].building == &row; });
}

} // namespace plotmere
