/*
 * The own city is measured in two ways, by the tiles its networks, trees and water take up and by
 * how many kinds of building are placed too often. `rankCity` stores the results in `ranking`, and
 * `printRank` then derives a rank from them for the log. The ranking must be set before it is
 * printed, since `printRank` dereferences it.
 */
#include "city/simulation/ranking.hpp"

#include "city/grid/building_kinds.hpp"
#include "engine/core/log.hpp"
#include "frame/core/numbers.hpp"
#include "state/game_stats.hpp"

namespace plotmere {
namespace {

/// In tiles.
struct LandUse {
    double networks = 0, water = 0, built = 0, trees = 0;
};

LandUse measureLandUse(const City& city) {
    LandUse use;
    for (TilePos at : wholeMap) {
        const Tile& tile = city.buildings[at];
        // A tile with both a ground network and a subway counts once, while water is counted apart
        // from either.
        use.networks += tile.hasGroundNetwork() || tile.isSubway;
        use.water += tile.isWater;
        if (!tile.building)
            continue;
        const int area = tile.size() * tile.size();
        // The whole footprint is added at the tile that holds the building, 9 for size 3. Trees
        // are part of `built` as well.
        use.built += area;
        use.trees += isBuildingATree(tile.buildingId()) ? area : 0;
    }
    return use;
}

void printRank(const GameStats& gameStats, const engine::Log& log) {
    const auto [networks, trees, water, over200, over500, over1000] = *gameStats.ranking;
    const double jobs = gameStats.commercial + gameStats.industrial;
    // With 1000 residential and 900 jobs the rank is 0.1. A surplus of jobs gives the same as an
    // equal shortage.
    const double rank = std::abs(divideOr(gameStats.residential - jobs, gameStats.residential));
    // `max` stops each term at 0: networks at 12 add 0.00005 * 8, and at 20 or more they add
    // nothing.
    const double modifier = 0.00005 * std::max(20 - networks, 0.0) - 0.00005 * std::max(trees - 5, 0.0) -
                            0.000005 * std::max(water - 5, 0.0) + 0.00005 * over200 + 0.00025 * over500 +
                            0.005 * over1000;
    log.print("rank = {:.5f} rank modifier = {:.5f}", rank, modifier);
    if (gameStats.level >= 150)
        log.print("modified rank below 0 = {}", rank + modifier < 0);
}

} // namespace

void rankCity(const City& city, GameStats& gameStats, const engine::Log& log) {
    if (!gameStats.myMap)
        return;
    double over200 = 0, over500 = 0, over1000 = 0;
    for (const BuildingSpec& row : city.catalogue.getBuildings()) {
        if (isBadForRanking(row, city.buildingsPlaced)) {
            const int copies = city.buildingsPlaced.of(row);
            // A building falls into one group: 1,200 copies raise `over1000` alone, and exactly
            // 500 still belong to `over200`.
            ++(copies > 1000 ? over1000 : copies > 500 ? over500 : over200);
        }
    }

    const auto percent = [](double part, double whole) { return std::floor(divideOr(part, whole) * 100); };
    const LandUse use = measureLandUse(city);
    const double openTiles = 400 + 25 * gameStats.citySize;
    gameStats.ranking = {percent(use.networks, use.built),
                         percent(use.trees, openTiles),
                         percent(use.water, openTiles),
                         over200,
                         over500,
                         over1000};
    printRank(gameStats, log);
}

} // namespace plotmere
