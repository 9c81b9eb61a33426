/*
 * Pollution is a signed field over the map: positive values pollute, negative ones clean. The
 * field must be cleared, then spread over the whole map, and only then read back by
 * `applyPollutionFactors`, because a building near the edge of one slice also takes in what
 * sources in other slices give off. In between, `rt_pollution` holds each building's raw figure,
 * which the last step replaces with the adjusted one.
 */
#include "city/simulation/pollution.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/simulation/building_figures.hpp"
#include "frame/core/numbers.hpp"

namespace plotmere {
namespace {

struct GreenNetwork {
    bool Tile::*flag;
    double pollution; ///< spread around each of its tiles
    int kernelSize;
    double ecology; ///< added to the city's total
};

// Water spreads as the base tile of a 3 by 3 footprint, so it reaches further north and west.
constexpr auto greenNetworks = std::to_array<GreenNetwork>({
    {&Tile::isWater, -20, 3, 20},
    {&Tile::isRailway, -10, 1, 10},
    {&Tile::isTrack, -20, 1, 10},
    {&Tile::isSubway, -25, 1, 10},
});

constexpr double roadPollution = 5;
constexpr double decoratedRoadEcology = 5;

enum class Source { building, other };

// Adds `value`, scaled by the kernel, to the tiles around `base`: -20 at weight 0.5 lowers a cell
// by 10 and counts there as one cleaner. Without a kernel nothing is spread or counted.
void spread(Grid<TileStats>& field, const Kernel* kernel, TilePos base, double value, Source source) {
    if (!kernel)
        return;
    const bool isBuilding = source == Source::building;
    const auto polluters = isBuilding ? &TilePollution::pollutionFromBuildingsCount
                                      : &TilePollution::pollutionFromNonBuildingsCount;
    const auto cleaners =
        isBuilding ? &TilePollution::ecologyFromBuildingsCount : &TilePollution::ecologyFromNonBuildingsCount;
    // The choice is repeated for the base tile after the loop, so that the decrement takes back
    // the very count the loop added. A share of 0 counts as a cleaner in both places.
    const auto counterFor = [&](double share) { return share > 0 ? polluters : cleaners; };

    kernel->forEachTile(base, [&](TilePos at, double weight) {
        TilePollution& cell = field[at];
        const double share = weight * value;
        cell.pollution += share;
        ++(cell.*counterFor(share));
    });
    // A source is no neighbour of its own base tile.
    --(field[base].*counterFor(kernel->weight(base, base) * value));
}

double pollutionFactorAt(const Grid<TileStats>& field, const Kernel* kernel, TilePos base) {
    constexpr double scale = 150;
    double sum = 0;
    if (kernel)
        kernel->forEachTile(base, [&](TilePos at, double weight) { sum += field[at].pollution * weight; });
    // The sign turns over: polluted surroundings give a negative factor. A weighted sum of 4500
    // gives -0.2, and from 9000 on the limit of -0.4 holds.
    return mclamp(-(sum / scale) / scale, -maxPollutionFactor, maxPollutionFactor);
}

} // namespace

// Assigning through the base class resets the pollution part of each cell and leaves the other
// tile statistics as they are.
void clearPollution(City& city) {
    for (TilePos at : wholeMap)
        static_cast<TilePollution&>(city.tileStats[at]) = {};
}

void spreadPollution(City& city, const PollutionKernels& kernels, TileArea area) {
    for (TilePos at : area) {
        Tile& tile = city.buildings[at];
        tile.rt_pollution = tile.building ? pollutionAt(*tile.building, tile.upgrade) : 0;
        if (tile.rt_pollution != 0)
            spread(city.tileStats, kernels.forSize(tile.size()), at, tile.rt_pollution,
                   isBuildingATree(tile.buildingId()) ? Source::other : Source::building);
        // The flags are tested one by one, so a tile with several networks spreads for each of
        // them, besides its building.
        for (const GreenNetwork& network : greenNetworks)
            if (tile.*network.flag)
                spread(city.tileStats, kernels.forSize(network.kernelSize), at, network.pollution,
                       Source::other);
    }
}

void applyPollutionFactors(City& city, const PollutionKernels& kernels, TileArea area) {
    for (TilePos at : area) {
        Tile& tile = city.buildings[at];
        tile.pollutionFactor = 0;
        if (!tile.building)
            continue;
        tile.pollutionFactor = pollutionFactorAt(city.tileStats, kernels.forSize(tile.size()), at);
        // Scenery still records its factor, but its own output is not changed by it.
        const double factor = isScenery(*tile.building) ? 0 : tile.pollutionFactor;
        tile.rt_pollution = std::floor(withPollutionFactor(tile.rt_pollution, factor));
    }
}

Environment environmentOf(const Tile& tile) {
    // One signed figure becomes two totals of 0 or more: -30 counts as 30 ecology and no
    // pollution.
    Environment sum{std::max(tile.rt_pollution, 0.0), std::max(-tile.rt_pollution, 0.0)};
    for (const GreenNetwork& network : greenNetworks)
        if (tile.*network.flag)
            sum.ecology += network.ecology;
    if (tile.isRoad) {
        sum.pollution += roadPollution;
        sum.ecology += tile.roadLevel > 0 ? decoratedRoadEcology : 0;
    }
    return sum;
}

} // namespace plotmere
