/*
 * Runs the authored tables and sample maps through the real rules and checks that they fit
 * together: starting cities, achievement targets, challenges, prices and experience levels. Some
 * tests build a city and recalculate it, while others only read the catalogue and the simulation's
 * tables. Bounds stand where tuning may move a value, and exact numbers where a table must not
 * change unnoticed.
 */
#include "bench/cities/sample_cities.hpp"
#include "city/grid/prices.hpp"
#include "city/simulation/advice.hpp"
#include "city/simulation/simulation_fixture.hpp"
#include "city/simulation/trade.hpp"
#include "city/simulation/utilities.hpp"
#include "city/terrain/new_map.hpp"
#include "frame/core/limits.hpp"
#include "frame/core/numbers.hpp"
#include "state/saved_fields.hpp"

// The authored data, tried under the real rules.
namespace plotmere {
namespace {

class Balance : public SimulationTest {
protected:
    void startNewGame() {
        // The records are reset before the map is spawned, and recalculation comes last, once the
        // map is complete and both flags allow it.
        recordKeeper.startNewInstall();
        spawnNewMap(city, gameStats, files, random, log);
        gameStats.myMap = gameStats.canRecalculate = true;
        recalculate();
    }

    // Accepts null, so the result of a catalogue lookup can be passed straight in.
    static bool isOffered(const BuildingSpec* spec) { return spec && spec->display && !spec->isSeasonal; }
};

TEST_F(Balance, TheStartCityNeedsNoAdvice) {
    for (int seed = 1; seed <= 3; ++seed) {
        // Reseeding gives each round its own map and makes a failure repeatable.
        random = engine::Random(seed);
        startNewGame();
        EXPECT_GT(gameStats.startHappiness, 0);
        EXPECT_GT(gameStats.incomeMultiplier, 0.95);
        EXPECT_EQ(gameStats.buildingsWithWarnings, 0);
        EXPECT_FALSE(scene.badge) << gameStats.residential << " residents, "
                                  << gameStats.commercial + gameStats.industrial << " jobs";
        // No advice becomes an empty announcement, so a failure prints the advice that was given.
        EXPECT_EQ(giveAdvice(gameStats, 1, language, random).value_or(Announcement{}).text, "");
    }
}

TEST_F(Balance, OnlyTheFiguresThatNeverGrowPayForStarting) {
    startNewGame();
    std::vector<std::string> earned;
    for (std::size_t i = 0; i < sim.tables.achievements.size(); ++i) {
        const Achievement& each = sim.tables.achievements[i];
        if (gameStats.achievements[i].star > 0) {
            earned.push_back(each.name);
            // A star held at the very start is accepted only if its figure already meets the last
            // target. An achievement without a source fails as well, because an empty optional
            // compares less than any number.
            EXPECT_GE(sourceOf(each.name, gameStats), each.stars.back().target) << each.name;
        }
    }
    EXPECT_THAT(earned, testing::ElementsAre("land owner", "cut the ribbon", "land proprietor"));
    EXPECT_EQ(std::ranges::count(gameStats.challenges, true, &ChallengeProgress::complete), 0);
}

TEST_F(Balance, OneMapCanHoldWhatTheLastStarsAskOfACity) {
    bench::buildSampleCity(bench::SampleCity::metropolis, city, gameStats);
    // Raises what is built to the top upgrade, as the last stars ask for more than plain buildings
    // give.
    for (TilePos at : wholeMap)
        city.buildings[at].upgrade = city.buildings[at].building ? maxUpgrade : 0;
    gameStats.myMap = true;
    // Buys far more than the city can use, so that shortages cause no warnings and hold no figure
    // down.
    gameStats.powerBuying = gameStats.waterBuying = gameStats.trashBuying = 1e9;
    gameStats.warehouse.setCapacity(limits::maxWarehouseSpace);
    recalculate();
    EXPECT_EQ(gameStats.buildingsWithWarnings, 0);
    for (std::string_view name : {"master city builder", "master employer", "power mad", "water provider",
                                  "trash collector", "horticulturist", "storage depot"}) {
        const auto found = std::ranges::find(sim.tables.achievements, name, &Achievement::name);
        // The name must exist in the table, because found is dereferenced without a test for the
        // end.
        EXPECT_GE(sourceOf(name, gameStats), found->stars.back().target) << name;
    }
}

TEST_F(Balance, EveryAchievementHasASourceRisingTargetsAndRewards) {
    ASSERT_EQ(sim.tables.achievements.size(), 77);
    for (const Achievement& each : sim.tables.achievements) {
        SCOPED_TRACE(each.name);
        // The two sides must differ, so exactly the two named achievements have no source and the
        // rest must have one.
        EXPECT_NE(sourceOf(each.name, gameStats).has_value(),
                  each.name == "masterful host" || each.name == "challenge master");
        double last = 0;
        for (const auto& [target, reward] : each.stars) {
            // exchange returns the previous target while storing this one, so the first must
            // exceed 0 and the others must rise strictly.
            EXPECT_GT(target, std::exchange(last, target));
            EXPECT_GT(reward.money + reward.gold + reward.diamonds, 0);
        }
    }
}

TEST_F(Balance, EveryChallengeCanBeBuiltFromTheMenu) {
    ASSERT_EQ(sim.tables.challenges.size(), 75);
    for (const Challenge& each : sim.tables.challenges)
        for (const Challenge::Part& part : each.parts)
            EXPECT_TRUE(isOffered(catalogue.getBuilding(part.ids.front()))) << each.name;
}

TEST_F(Balance, NoBuildingPaysForItselfWithinHalfAnHour) {
    // In money a second, at the best income multiplier, with what it needs bought and what it makes sold.
    constexpr double bestIncomeMultiplier = 1.5;
    const auto earning = [](const BuildingSpec& row) {
        double money = divideOr(row.yield * bestIncomeMultiplier, row.timeToYield);
        // Amounts are signed: a building that uses a utility has a negative one, which lowers its
        // earnings by the cost of buying it.
        for (const Utility& utility : utilities)
            money += row.*utility.amount * utility.price / tradeInterval;
        if (row.type == BuildingType::farming)
            money += row.food * limits::sellPrice.food / tradeInterval;
        return money;
    };
    std::vector<std::pair<double, std::string>> paybacks;
    for (const BuildingSpec& row : catalogue.getBuildings()) {
        // Prices in gold or diamonds cannot be set against money earned, and a row that earns
        // nothing has no payback time, so both are left out.
        const BuildPrice price = getBuildPrice(row, 0);
        if (isOffered(&row) && !price.isGold() && !price.isDiamonds() && earning(row) > 0)
            paybacks.emplace_back(price.amount / earning(row), row.name);
    }
    std::ranges::sort(paybacks);
    // Stops here if the list is short, since front and the middle element need rows to read.
    ASSERT_GT(paybacks.size(), 300);
    // In seconds: a price of 9,000 at 5 a second takes 1,800, just enough. The sorted list puts
    // the fastest payback first.
    EXPECT_GE(paybacks.front().first, 1800) << paybacks.front().second;
    EXPECT_LE(paybacks[paybacks.size() / 2].first, 2 * 3600) << "the middle of the catalogue earns its keep";
}

TEST_F(Balance, WhatIsFreeGivesNoExperience) {
    // Or placing it over and over would pay every level's reward.
    for (const BuildingSpec& row : catalogue.getBuildings())
        EXPECT_TRUE(!getBuildPrice(row, 0).isPremium() || row.xp == 0) << row.name;
}

TEST_F(Balance, TheLastLevelLiesWithinWhatASaveHolds) {
    const ExperienceLevels& levels = sim.tables.xpLevels;
    EXPECT_EQ(levels.endOf(1), 100);
    for (int level = 1; level <= limits::maxLevel; ++level)
        ASSERT_GT(levels.endOf(level), levels.endOf(level - 1));
    // The last level begins where the one before it ends, so that is the largest experience a save
    // must hold for it.
    EXPECT_LE(levels.endOf(limits::maxLevel - 1), maxSavedXp);
}

} // namespace
} // namespace plotmere
