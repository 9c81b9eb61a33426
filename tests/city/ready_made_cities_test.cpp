/*
 * Builds sample cities in a temporary folder and checks that they prosper and contain what they
 * are meant to show. ReadyMade joins the folder with a loaded game, and its count walks the whole
 * map with a predicate over a tile and its derived data. The first test replaces the sample with a
 * newly spawned map, so it must recalculate before reading the figures.
 */
#include "bench/cities/sample_game.hpp"
#include "city/terrain/new_map.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>

namespace plotmere {
namespace {

using bench::SampleCity;

struct ReadyMade : support::TemporaryFolder, bench::SampleGame {
    // The folder has to stay the first base: bases are constructed in order, and SampleGame is
    // given its path.
    explicit ReadyMade(SampleCity which) : SampleGame(which, path) {}

    template <class Test>
    int count(Test holds) const {
        int tiles = 0;
        for (TilePos at : wholeMap)
            tiles += holds(city.buildings[at], city.tileStats[at]) ? 1 : 0;
        return tiles;
    }

    // Trees are buildings in the grid too, so they are told apart by the derived isTree flag.
    int buildingsButTrees() const {
        return count([](const Tile& each, const TileStats& cover) { return each.building && !cover.isTree; });
    }

    void expectThriving() const {
        EXPECT_EQ(gameStats.buildingsWithWarnings, 0);
        EXPECT_GT(gameStats.happiness, 0);
        EXPECT_GT(gameStats.incomeMultiplier, 0.8);
    }
};

TEST(ReadyMadeCities, TheStartCityThrivesEvenWithoutTheForestsAroundIt) {
    ReadyMade game(SampleCity::town);
    game.recordKeeper.reset(ResetMode::hard);
    spawnNewMap(game.city, game.gameStats, game.files, game.random, game.log);
    // Clears the tiles directly, which updates no figures; expectThriving would judge the old ones
    // without the recalculate that follows.
    for (TilePos at : wholeMap)
        if (!startCityArea.contains(at))
            game.city.buildings[at] = {};
    game.recalculate();
    game.expectThriving();
}

TEST(ReadyMadeCities, WritingOneNeverReplacesAPlayersCity) {
    const support::TemporaryFolder home;
    // The first call fills the empty folder, so the same call again meets an existing city and
    // must throw.
    bench::writeSampleCity(SampleCity::town, home.path, {});
    EXPECT_THROW(bench::writeSampleCity(SampleCity::town, home.path, {}), std::runtime_error);
}

TEST(ReadyMadeCities, TheTownUsesEveryKindOfTransport) {
    const ReadyMade game(SampleCity::town);
    game.expectThriving();
    EXPECT_NEAR(game.buildingsButTrees(), 500, 50);
    // The member pointers let one loop demand at least one bridge tile for each of the four
    // networks.
    for (auto network : {&Tile::isRoad, &Tile::isPath, &Tile::isRailway, &Tile::isTrack})
        EXPECT_GT(game.count([&](const Tile& each, auto&) { return each.*network && each.indexBridge != 0; }),
                  0);
    for (auto feature :
         {&Tile::isDirtRoad, &Tile::isAvenue, &Tile::isSubway, &Tile::isOverpass, &Tile::isTunnel})
        EXPECT_GT(game.count([&](const Tile& each, auto&) { return each.*feature; }), 0);
    for (auto stop : {&TileStats::isPassengerStation, &TileStats::isFreightStation,
                      &TileStats::isMonorailStation, &TileStats::isBusStop, &TileStats::isToll})
        EXPECT_GT(game.count([&](auto&, const TileStats& each) { return each.*stop; }), 0);
    EXPECT_EQ(game.city.validRunways.size(), 4U);
    EXPECT_FALSE(game.city.validShipPorts.empty() || game.city.validHeliports.empty());
}

TEST(ReadyMadeCities, TheMetropolisHoldsTheWholeCatalogue) {
    const ReadyMade game(SampleCity::metropolis);
    game.expectThriving();
    EXPECT_GT(game.buildingsButTrees(), 10'000);
    EXPECT_GT(game.count([](const Tile& each, auto&) { return each.indexRoad != 0; }), 5'000);

    std::set<std::string_view> standing;
    for (TilePos at : wholeMap)
        standing.insert(game.city.buildings[at].buildingId());
    // Checks both ways: an ordinary row must stand somewhere on the map, and a row of type admin
    // must not.
    for (const BuildingSpec& spec : game.catalogue.getBuildings())
        EXPECT_EQ(standing.contains(spec.name), spec.type != BuildingType::admin) << spec.name;
}

} // namespace
} // namespace plotmere
