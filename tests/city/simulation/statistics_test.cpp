/*
 * Checks the figures that the simulation derives from the map, such as coverage, power supply,
 * pollution, totals, rankings and income. The city tests place buildings, let a run go on over
 * many frames and then compare gameStats and the rt_ figures of the tiles. A run does its work in
 * stages, so some tests stop part of the way to see what is already done, or to learn what a new
 * request, a full run or a removed map does to it. The last test needs no city and works on a bare
 * GameStats.
 */
#include "city/simulation/building_counts.hpp"
#include "city/simulation/building_figures.hpp"
#include "city/simulation/census.hpp"
#include "city/simulation/simulation_fixture.hpp"

namespace plotmere {
namespace {

using enum BuildingType;
using testing::ElementsAre;
using CityStatistics = SimulationTest;

TEST_F(CityStatistics, ARunTakes131FramesAndAChangeStartsItOver) {
    EXPECT_EQ(recalculate(), 131);

    sim.statistics.reCalculateStats();
    stepFrames(100);
    const Tile& park = add({.type = decorations, .pollution = -10}, {2, 2});
    sim.statistics.reCalculateStats();
    stepFrames(3);
    // A request during a run starts it over, but not at once: counted from this last request, the
    // run takes 136 to 138 frames instead of 131.
    EXPECT_NEAR(recalculate(), 6 + 131, 1);
    EXPECT_GT(park.pollutionFactor, 0);
}

TEST_F(CityStatistics, TheCoverageThatTheConsumersCallForIsRenewedInTheFrameAfterTheirs) {
    add({.type = community, .cityService = CityService::police, .radius = 5}, {50, 50});
    add({.type = residential, .power = -5}, {60, 60}); // unsupplied, so its warning calls for the coverage
    sim.statistics.reCalculateStats();
    scheduler.step();
    scheduler.step();
    scheduler.step();
    EXPECT_EQ(stats(50, 50).police, 0) << "the first three frames: connections, counts and consumers";
    scheduler.step();
    EXPECT_EQ(stats(50, 50).police, 1);
    // Coverage thins out with distance: three tiles from a station of radius 5 it is 0.7, against
    // 1 at the station itself.
    EXPECT_EQ(stats(53, 50).police, 0.7);
    // The four frames stepped by hand count towards the usual 131, so the renewal of the coverage
    // makes the run no longer.
    EXPECT_EQ(4 + finishRun(), 131);
}

TEST_F(CityStatistics, AFullRunReplacesAQuickOneAndOutlastsARestart) {
    sim.statistics.reCalculateStats();
    stepFrames(50);
    add({.power = 100}, {5, 5});
    int calls = 0;
    sim.statistics.reCalculateStatsFull([&] { ++calls; });
    // Enough frames for the new power to be in the totals, but not for the full run to end, so the
    // bar still stands and the callback waits.
    stepFrames(130);
    EXPECT_EQ(scene.loadingBar, 110);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(gameStats.power, 100);
    // This asks for a quick run on top of the full one. The callback and the loading bar carry
    // over to the restart, so the callback comes once, at the end, and the bar goes.
    recalculate();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(scene.loadingBar);
}

TEST_F(CityStatistics, RemovingTheMapEndsTheRun) {
    gameStats.residential = 500;
    // A run that is broken off drops its callback, hence the FAIL in it.
    sim.statistics.reCalculateStatsFull([] { FAIL(); });
    stepFrames(20);
    city.removeMap();
    rebuildDerivedData(city);
    // The next frame notices that the map has gone and ends the run. The totals keep their old 500
    // rather than becoming those of an empty map.
    EXPECT_EQ(finishRun(), 1);
    EXPECT_FALSE(scene.loadingBar);
    EXPECT_EQ(gameStats.residential, 500);
}

// The plant makes 10 power. With needs of 4, 4, 4 and 1, two consumers are served and 2 is left;
// the third is refused, and so is the fourth, although 1 would still fit. With 6 sold, only 4 is
// left for the city, so serving two fours takes 4 back from the sales, which fall to 2.
TEST_F(CityStatistics, ConsumersAreServedInScanOrderAndBorrowFromSales) {
    struct Case {
        double selling, buying;
        std::vector<double> needs;
        std::vector<bool> served;
        double sellingAfter, buyingAfter;
    };
    // In the last row nothing is needed and 50 is sold out of a production of 10: the sale is cut
    // to the 10 that is made, and the purchase to 0.
    for (const Case& each : std::vector<Case>{
             {0, 0, {4, 4, 4, 1}, {true, true, false, false}, 0, 0},
             {6, 0, {4, 4}, {true, true}, 2, 0},
             {6, 0, {4, 4, 4}, {true, true, false}, 0, 0},
             {0, 100, {40}, {true}, 0, 60},
             {50, 100, {}, {}, 10, 0},
         }) {
        city.removeMap();
        add({.power = 10, .water = 10}, {150, 150});
        std::vector<const Tile*> consumers;
        // The consumers stand in one column from row 10 on, so the order of the needs is also the
        // order of the scan.
        for (double need : each.needs)
            consumers.push_back(&add({.power = -need}, {10, 10 + static_cast<int>(consumers.size())}));
        rebuildDerivedData(city);
        gameStats.powerSelling = each.selling;
        gameStats.powerBuying = each.buying;
        recalculate();

        std::vector<bool> served;
        served.reserve(consumers.size());
        for (const Tile* consumer : consumers)
            served.push_back(consumer->canYield);
        EXPECT_EQ(served, each.served);
        EXPECT_EQ(gameStats.powerSelling, each.sellingAfter);
        EXPECT_EQ(gameStats.powerBuying, each.buyingAfter);
        EXPECT_EQ(gameStats.water, 0);
    }
}

TEST_F(CityStatistics, ABuildingOffTheRoadStandsIdleUntilOneReachesIt) {
    const Tile& plant = add({.type = utilities, .power = 100, .needsRoad = true}, {10, 10}, 2);
    recalculate();
    EXPECT_EQ(gameStats.power, 0);
    EXPECT_EQ(gameStats.buildingsWithoutRoads, 1);
    EXPECT_TRUE(plant.warningDisplayed);
    EXPECT_TRUE(scene.badge);

    // The road runs along the column beside the plant. Once connected, the plant gives 120: its
    // 100, and a tenth of that for each of its two upgrades.
    lay(NetworkKind::road, {{11, 9}, {11, 11}});
    rebuildDerivedData(city);
    recalculate();
    EXPECT_EQ(gameStats.power, 120);
    EXPECT_EQ(gameStats.buildingsWithWarnings, 0);
    EXPECT_FALSE(plant.warningDisplayed);
    recalculate();
    // One redraw when the warning appeared and one when it went. The third run changes nothing and
    // must redraw nothing.
    EXPECT_THAT(scene.redrawn, ElementsAre(TilePos{10, 10}, TilePos{10, 10}));
}

TEST_F(CityStatistics, AVisitedCityIsSuppliedAndLeavesTheOwnFiguresAlone) {
    gameStats.myMap = false;
    gameStats.powerSelling = 7;
    const Tile& hub = add({.name = "m3", .type = transport, .residential = 10, .power = -10}, {10, 10}, 3);
    recalculate();
    EXPECT_EQ(hub.rt_power, -13);
    // The one hub counts as two stations, and its upgrade of 3 counts for both, which makes 6.
    EXPECT_EQ(gameStats.busStations, 2);
    EXPECT_EQ(gameStats.busStationUpgrades, 6);
    // The building's own figures are worked out on a visit too, -10 with upgrade 3 becoming -13,
    // but sales, residents and the daily series belong to the player's own city and must keep
    // their values.
    EXPECT_EQ(gameStats.powerSelling, 7);
    EXPECT_EQ(gameStats.residential, 0);
    EXPECT_EQ(gameStats.lastThirtyDays, DailySeries{});
}

TEST_F(CityStatistics, SurroundingsChangeHowMuchABuildingPollutes) {
    flood({{1, 1}, {12, 12}});
    const Tile& byTheLake = add({.pollution = 10}, {4, 4});
    const Tile& byTheWorks = add({.pollution = 10}, {100, 100});
    const Tile& tree = add({.name = "t1", .type = decorations, .pollution = -10}, {100, 101}, 3);
    add({.pollution = 5000}, {101, 100});
    recalculate();
    // The surroundings shift pollution by two fifths either way: 10 becomes 6 amid the water and
    // 14 beside the works, whose own 5000 becomes 7000. The tree has a factor of -0.4 as well, but
    // its -13 is just -10 with three upgrades.
    EXPECT_EQ(byTheLake.rt_pollution, 6);
    EXPECT_EQ(byTheWorks.rt_pollution, 14);
    EXPECT_EQ(tree.rt_pollution, -13);
    EXPECT_EQ(tree.pollutionFactor, -0.4);
    EXPECT_EQ(stats(100, 100).pollutionFromBuildingsCount, 1);
    EXPECT_EQ(stats(100, 100).ecologyFromNonBuildingsCount, 1);
    // The 144 flooded tiles give 20 each, and the tree adds its 13.
    EXPECT_EQ(gameStats.ecology, 144 * 20 + 13);
    EXPECT_EQ(gameStats.pollution, 6 + 14 + 7000);
}

TEST_F(CityStatistics, WaterReachesSixTilesBackAndFourOn) {
    flood({{50, 50}, {50, 50}});
    recalculate();
    // The reach is lopsided, from 44 to 54 around 50, and two more tiles are tried at each end to
    // see that it stops there.
    for (int x = 42; x <= 56; ++x)
        EXPECT_EQ(stats(x, 50).pollution < 0, x >= 44 && x <= 54) << x;
}

TEST_F(CityStatistics, TotalsGoIntoTheRecordAndTodaysSeries) {
    add({.type = residential, .gold = 5, .residential = 100, .happiness = 30}, {10, 10}, 5);
    stats(10, 10).police = 1;
    stats(10, 10).health = 1.5;
    add({.type = arcology, .jobs = 200, .employment = "commercial"}, {20, 20});
    add({.type = farming, .jobs = 100, .food = 10, .timeToYield = 600}, {30, 30}, 2);
    // Left empty, the start happiness is filled in by the run, with 35 here.
    gameStats.startHappiness.reset();
    gameStats.foodSelling = 50;
    recalculate();
    EXPECT_EQ(gameStats.residential, 300);
    EXPECT_EQ(gameStats.commercial, 200);
    EXPECT_EQ(gameStats.industrial, 100);
    EXPECT_EQ(gameStats.netWorth, 3'000'000);
    EXPECT_EQ(gameStats.startHappiness, 35);
    // The farm's 10 becomes 12 with two upgrades. A yield takes 600 seconds, so there are six in
    // an hour, which makes 72. The sale of 50 is cut to 12.
    EXPECT_EQ(gameStats.foodPerHour, 72);
    EXPECT_EQ(gameStats.foodSelling, 12);
    EXPECT_FALSE(scene.badge);

    gameStats.adsShown_Today = 4;
    // The new day puts a zero at the front of the series and starts a run. Yesterday's 300 moves
    // back one place, and the front gets its own value only when the run ends.
    sim.newDay();
    EXPECT_THAT(gameStats.lastThirtyDays.entries(Series::residential), ElementsAre(0, 300));
    finishRun();
    EXPECT_THAT(gameStats.lastThirtyDays.entries(Series::residential), ElementsAre(300, 300));
    EXPECT_EQ(gameStats.adsShown_Today, 0);
}

TEST_F(CityStatistics, AFarmWithoutAPeriodGrowsNothingPerHour) {
    add({.type = farming, .food = 10}, {30, 30});
    recalculate();
    EXPECT_EQ(gameStats.food, 5);
    // No timeToYield is given, so there is no period to divide the hour by, and the result must be
    // 0 rather than infinite.
    EXPECT_EQ(gameStats.foodPerHour, 0);
}

TEST_F(CityStatistics, RankingCountsLandUseAndHeapsOfCopies) {
    gameStats.citySize = GameStats::fullCitySize;
    recalculate();
    EXPECT_THAT(*gameStats.ranking, testing::Each(0));

    for (TilePos at : TileArea{{1, 1}, {6, 100}})
        put("r1", at);
    for (TilePos at : TileArea{{11, 1}, {14, 100}})
        put("t1", at);
    lay(NetworkKind::road, {{20, 1}, {20, 100}});
    flood({{101, 1}, {200, 100}});
    recalculate();
    // The water covers 100 by 100 of the map's 200 by 200 tiles, a quarter of them, which gives
    // the 25.
    EXPECT_THAT(*gameStats.ranking, ElementsAre(10, 1, 25, 0, 1, 0));
}

TEST_F(CityStatistics, CountsCopiesAndThoseFullyUpgraded) {
    put("r1", {5, 5});
    put("r1", {6, 6});
    tile(5, 5).upgrade = maxUpgrade;
    // The upgrade is written straight into the tile, so the count has to come after it. Copies
    // then holds 2 in all and 1 at maxUpgrade.
    countBuildings(city);
    EXPECT_EQ(city.buildingsPlaced.of(row("r1")), 2);
    EXPECT_EQ(getCountOfBuildings(city, row("r1")), (Copies{2, 1}));
}

TEST_F(CityStatistics, AnUpgradeShowsAtOnce) {
    Tile& house = add({.type = residential, .residential = 50, .power = -6, .pollution = 6, .happiness = -1},
                      {5, 5}, 4);
    // No run takes place here. The two factors are set by hand, and the call below must bring the
    // rt_ figures up to date by itself.
    house.happinessFactor = 0.2;
    house.pollutionFactor = 0.25;
    reCalculateStatisticsForBuilding(house, 1);
    EXPECT_EQ(house.rt_residential, 108);
    EXPECT_EQ(house.rt_power, -10);
    EXPECT_EQ(house.rt_happiness, -4);
    EXPECT_EQ(house.rt_pollution, 7);
}

TEST(IncomeMultiplier, FollowsEmploymentAndHappiness) {
    struct Case {
        int level;
        double residents, jobs, happiness, start, ratio, multiplier;
    };
    // At level 60 the ratio of happiness to its start is held between 0.5 and 1.5, where 200
    // against 100 would give 2 and 33 would give 0.33. A start of 0 gives 1 instead of a division
    // by zero. At level 26, 800 residents for 1000 jobs give 0.9, halfway between the 0.8 of jobs
    // filled and 1. Without residents the multiplier is 0.
    for (const Case& each : std::initializer_list<Case>{
             {1, 0, 10, 100, 100, 1, 0},
             {1, 1000, 800, 100, 100, 0.996, 0.996},
             {26, 800, 1000, 125, 100, 1, 0.9},
             {60, 1000, 1000, 200, 100, 1.5, 1.5},
             {60, 1000, 1000, 33, 100, 0.5, 0.5},
             {60, 1000, 1000, 0, 0, 1, 1},
         }) {
        GameStats gameStats;
        gameStats.level = each.level;
        gameStats.residential = each.residents;
        gameStats.industrial = each.jobs;
        gameStats.happiness = each.happiness;
        gameStats.startHappiness = each.start;
        deriveIncomeMultiplier(gameStats);
        EXPECT_DOUBLE_EQ(gameStats.rt_Happiness, each.ratio);
        EXPECT_DOUBLE_EQ(gameStats.incomeMultiplier, each.multiplier);
    }
}

} // namespace
} // namespace plotmere
