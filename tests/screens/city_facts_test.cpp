/*
 * Checks three separate calculations behind the city information screen: how a rating is worded
 * and coloured, what a city makes in a year, and which devices a game is offered on. The first
 * needs a Language, the second a City built by hand, and the third only plain structs.
 */
#include "city/grid/city.hpp"
#include "engine/core/device.hpp"
#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "frame/core/catalogue.hpp"
#include "frame/core/language.hpp"
#include "screens/city_info/city_facts.hpp"
#include "state/game_stats.hpp"
#include "support/temporary_folder.hpp"

#include <gtest/gtest.h>

namespace plotmere {
namespace {

TEST(CityFacts, TheRatingsWordAndColourChangeAtDifferentPoints) {
    const support::TemporaryFolder folder;
    const engine::Files files(folder.path, folder.path);
    engine::Log log;
    const Language language(files, log);
    // Some neighbouring rows differ in colour alone: 1 and 0.95 share a word but not a shade of
    // green, and so do 0.8 and 0.79.
    const std::tuple<double, std::string_view, float> cases[] = {
        {1.35, "masterful", 1},        {1.05, "good", 1},
        {1.01, "above average", 1},    {1, "average", 1},
        {0.95, "average", 0.5F},       {0.8, "below average", 0.5F},
        {0.79, "below average", 0.2F}, {0.74, "needs improvement", 0.2F},
    };
    for (const auto& [ratio, word, green] : cases) {
        const CityFact rating = gameRating(language, ratio);
        EXPECT_EQ(rating.value, word) << ratio;
        EXPECT_EQ(rating.colour.g, green) << ratio;
    }
}

TEST(CityFacts, TheYearlyProductAddsYieldsAndSalesAndSkipsBuildingsWithoutAPeriod) {
    const Catalogue catalogue;
    City city(catalogue);
    BuildingSpec shop, mine, timeless;
    shop.yield = timeless.yield = 100;
    mine.yieldGold = 1;
    shop.timeToYield = 1800;
    mine.timeToYield = 36'000;
    int x = 1;
    for (const BuildingSpec* row : {&shop, &mine, &timeless})
        city.buildings[{x++, 5}].occupant() = {.building = row, .upgrade = 5, .canYield = true};

    GameStats gameStats;
    gameStats.incomeMultiplier = 0.5;
    gameStats.foodSelling = 10;
    // In an hour the shop makes 200, with upgrade 5 making up for the halved multiplier. The mine
    // makes 10,000, a tenth of a gold at 100,000 each, and the 10 food sold brings 240.
    EXPECT_DOUBLE_EQ(yearlyProduct(city, gameStats), (200 + 10'000 + 240) * 24 * 365);
}

TEST(CityFacts, ADemandingGameIsOfferedOnlyToRecentDevicesWithMemoryToSpare) {
    const GameListing game{.block = true};
    const engine::DeviceInfo recent{.platform = engine::Platform::ios, .platformVersion = "16.4.1"};
    EXPECT_TRUE(isOffered(game, recent, 50));
    // The limit is inclusive: 50 passes and 51 does not.
    EXPECT_FALSE(isOffered(game, recent, 51));
    EXPECT_FALSE(isOffered(game, {.platform = engine::Platform::android, .apiLevel = 32}, 0));
    EXPECT_TRUE(isOffered({}, {}, 99));
}

} // namespace
} // namespace plotmere
