/*
 * Turns a plan, chosen by SampleCity, into a finished city: terrain first, then the shared
 * infrastructure, then the blocks between the streets. One random generator with a fixed seed
 * passes through the terrain, the map and the developer in turn, so an extra draw in an early step
 * changes what follows. The derived data is rebuilt last, when no more buildings are added.
 */
#include "bench/cities/sample_cities.hpp"

#include "bench/cities/developer.hpp"
#include "bench/cities/infrastructure.hpp"
#include "city/grid/rebuild.hpp"
#include "city/terrain/new_map.hpp"
#include "state/game_stats.hpp"

#include <limits>

namespace bench {

using namespace plotmere;

namespace {

struct Plan {
    TileArea streets;
    int level;
    int buildings;
    bool showsWholeCatalogue;
};

constexpr Plan town{downtown, 70, 500, false};
// With a pitch of 7, streets from 2 to 198 make 29 each way. The huge limit leaves fillBlocks to
// end when the blocks run out.
constexpr Plan metropolis{{{2, 2}, {198, 198}}, 150, std::numeric_limits<int>::max(), true};

const Plan& planOf(SampleCity which) {
    return which == SampleCity::town ? town : metropolis;
}

Terrain drainedTerrain(engine::Random& random, TileArea streets) {
    constexpr double dryLand = 0.5;
    Terrain terrain = generateNewMap(random);
    // The town's rows 79 to 121 widen to 66 to 138 here, to take in the airport and the harbour;
    // the metropolis covers both already.
    const TileArea site = areaBetween({streets.low.x, std::min(streets.low.y, airport.low.y)},
                                      {streets.high.x, std::max(streets.high.y, harbour.high.y)});
    // The margin takes the metropolis from 2 down to 0, so the area is clipped before it indexes
    // the terrain.
    for (TilePos at : site.grown(2).clipped())
        terrain[at] = {.noise = std::max(terrain[at].noise, dryLand)};
    return terrain;
}

} // namespace

std::string_view nameOf(SampleCity which) {
    return which == SampleCity::town ? "town" : "metropolis";
}

int levelOf(SampleCity which) {
    return planOf(which).level;
}

void buildSampleCity(SampleCity which, City& city, GameStats& gameStats) {
    const Plan& plan = planOf(which);
    engine::Random random(1);
    makeMapFromTerrain(city, gameStats, drainedTerrain(random, plan.streets), {.treeDensity = 0}, random);

    Builder builder(city, gameStats.gameTime);
    buildInfrastructure(builder, plan.streets);
    Developer developer(builder, random, plan.level);
    if (plan.showsWholeCatalogue)
        developer.buildOneOfEach();
    developer.fillBlocks(plan.streets, plan.buildings);
    rebuildDerivedData(city);
}

} // namespace bench
