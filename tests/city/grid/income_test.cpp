/*
 * Checks what a building pays out as game time passes, and what it costs to build or upgrade. The
 * fixture puts down one made-up building, moves the game clock on and runs one frame of collection
 * for its tile. Clock, building and totals persist between those steps, so the checks within a
 * test build on one another. The price checks use no map.
 */
#include "city/grid/income.hpp"
#include "city/grid/prices.hpp"
#include "city/map_fixture.hpp"

namespace plotmere {
namespace {

class Income : public MapTest, public TileObserver {
protected:
    // Restarts both clocks at 1000 and empties the purse, so that accrual begins from nothing. The
    // fixture registers itself as the observer that reports the tile as visible.
    Tile& build(BuildingSpec spec) {
        city.setTileObserver(this);
        gameStats.setMoney(0);
        put(invent(std::move(spec)), at);
        Tile& built = city.buildings[at];
        built.canYield = true;
        built.timeLastYield = built.timeLastXP = gameStats.gameTime = 1000;
        return built;
    }

    // Calls that collect nothing leave the yield's clock running, so their seconds count towards a
    // later call.
    std::optional<Collection> collectAfter(double seconds) {
        gameStats.gameTime += seconds;
        return income.onFrame(at);
    }

    bool isVisible(TilePos) const override { return true; }

    const TilePos at{50, 50};
    TileIncome income{city, gameStats, language, random, notices};
};

// At level 5 a period is worth 100 × 2 × 1.2 = 240. 14 seconds make 0.93, too little to collect,
// and 1800 make 120.
TEST_F(Income, MoneyAccruesForFourPeriodsAtMost) {
    Tile& shop = build({.type = BuildingType::commercial, .xp = 45, .yield = 100, .timeToYield = 3600});
    shop.upgrade = 5;
    gameStats.incomeMultiplier = 1.2;
    EXPECT_EQ(collectAfter(14), std::nullopt) << "less than one is left to grow";
    EXPECT_EQ(collectAfter(1786), Collection{.money = 120});
    EXPECT_EQ(gameStats.xp, 0);

    gameStats.gameTime += 5 * 3600;
    // Five periods have passed but four count: 4 × 240 = 960, with 3600 - 4 × 3600 = -10800
    // seconds left.
    EXPECT_EQ(getCurrentYield(shop, gameStats), (CurrentYield{960, -10800, 240, 3600}));
    collectAfter(0);
    EXPECT_EQ(gameStats.getMoney(), 1080);
    EXPECT_EQ(gameStats.xp, 4);
    EXPECT_EQ(gameStats.totalCollectFromCommercial, 1);
    EXPECT_EQ(gameStats.totalValueCollectFromCommercial, 1080);
    EXPECT_THAT(notices.texts, testing::ElementsAre("$120", "$960  +4xp"));
}

// At exactly 600 seconds the period is not over yet. Gold does not pile up either: 5600 seconds
// still pay 2, entered in the statistics at 100,000 a piece.
TEST_F(Income, GoldIsPaidWholeOnceItsPeriodIsOver) {
    build({.type = BuildingType::community, .yieldGold = 2, .timeToYield = 600, .isSpecial = true});
    EXPECT_EQ(collectAfter(600), std::nullopt);
    EXPECT_EQ(collectAfter(5000), Collection{.gold = 2});
    EXPECT_EQ(gameStats.getGold(), GameStats::startGold + 2);
    EXPECT_EQ(gameStats.lastThirtyDays.today(Series::income), 200'000);
    EXPECT_EQ(gameStats.totalValueCollectFromSpecial, 200'000);
    EXPECT_THAT(notices.texts, testing::ElementsAre("2 gold"));
}

TEST_F(Income, ABonusDiamondTakesThePlaceOfAPeriodsMoney) {
    build({.yield = 100, .timeToYield = 100, .diamondChance = 100});
    EXPECT_EQ(collectAfter(101), Collection{.money = 101});
    // Money would have reached 100 by now, but the coming diamond displaces it and falls due only
    // after the full period.
    EXPECT_EQ(collectAfter(100), std::nullopt);
    EXPECT_EQ(collectAfter(1), Collection{.diamonds = 1});
    EXPECT_EQ(gameStats.getMoney(), 101);
    EXPECT_EQ(gameStats.totalDiamondsCollected, 0);
}

TEST_F(Income, AFarmKeepsTheShareThatIsNotSold) {
    build({.type = BuildingType::farming, .food = 40, .timeToYield = 10}).rt_food = 40;
    // The share kept is 1 - selling / food: selling 50 of 200 leaves 30 of 40. Having no food at
    // all gives 0.
    for (auto [food, selling, kept] : {std::tuple{200, 50, 30.0}, {200, 200, 0}, {200, 0, 40}, {0, 0, 0}}) {
        gameStats.food = food;
        gameStats.foodSelling = selling;
        EXPECT_EQ(collectAfter(11), Collection{.food = kept});
    }
    EXPECT_EQ(gameStats.totalFoodCollected, 70);
}

TEST_F(Income, NothingIsCollectedUnderAWarningOnAVisitOrWithoutAPeriod) {
    Tile& shop = build({.yield = 100, .timeToYield = 10});
    shop.warningDisplayed = true;
    EXPECT_EQ(collectAfter(10), std::nullopt);
    shop.warningDisplayed = gameStats.myMap = false;
    EXPECT_EQ(collectAfter(10), std::nullopt);
    gameStats.myMap = true;
    // The blocked seconds were not lost: 20 seconds are two periods of 100.
    EXPECT_EQ(collectAfter(0), Collection{.money = 200});

    build({.yield = 100});
    EXPECT_EQ(collectAfter(10), std::nullopt);
}

// Reaching level n costs 1000 × (1 + 0.3n), and the ten steps from 1300 to 4000 add up to 26500.
// At level 10 the next cost still reads 4000 while the rest is 0.
TEST(Prices, UpgradesCostMoreWithEachLevel) {
    BuildingSpec row{.price = 1000};
    Tile tile;
    tile.building = &row;
    for (auto [level, next, rest] :
         {std::tuple{0, 1300, 26500}, {8, 3699, 7700}, {9, 4000, 4000}, {10, 4000, 0}}) {
        tile.upgrade = level;
        EXPECT_EQ(getUpgradeCost(tile), next);
        EXPECT_EQ(getUpgradeMaxCost(tile), rest);
    }
    row.isPremium = true;
    EXPECT_EQ(getUpgradeCost(tile), 0);
}

TEST(Prices, MostCopiesRaiseThePriceByAQuarter) {
    using enum BuildPrice::PaidIn;
    // Two copies add two quarters where the rise applies, and fractions are dropped: 1001 × 1.5
    // gives 1501.
    const std::pair<BuildingSpec, BuildPrice> afterTwoCopies[] = {
        {{.name = "r1", .price = 1001}, {1501, money}},
        {{.name = "t1", .price = 1000}, {1000, money}},
        {{.name = "s2", .gold = 10}, {10, gold}},
        {{.name = "s2", .gold = 10, .yieldGold = 1}, {15, gold}},
        {{.name = "s2", .diamonds = 10}, {10, diamonds}},
        {{.name = "s110", .diamonds = 10}, {15, diamonds}},
        {{.name = "pr1", .price = 1000, .isPremium = true}, {0, nothing}},
    };
    for (const auto& [row, price] : afterTwoCopies)
        EXPECT_EQ(getBuildPrice(row, 2), price) << row.name;
}

} // namespace
} // namespace plotmere
