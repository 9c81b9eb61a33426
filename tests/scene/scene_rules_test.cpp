/*
 * Pins the numbers behind scene events and the HUD: demand, level and wheel prizes, bonus
 * buildings, weather and the text that describes a save. Fixed rules are checked against small
 * tables of input and expected output. The wheel and the weather draw thousands of times from a
 * generator seeded with 1 and compare the tallies with the odds, within a tolerance. The bonus
 * building test feeds its wins back into one GameStats, so its steps depend on their order.
 */
#include "engine/core/random.hpp"
#include "frame/core/limits.hpp"
#include "scene/events/bonus_buildings.hpp"
#include "scene/events/prizes.hpp"
#include "scene/events/timed_events.hpp"
#include "scene/hud/demand.hpp"
#include "scene/popups/save_description.hpp"
#include "state/game_stats.hpp"

#include <gmock/gmock.h>

#include <map>

namespace plotmere {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

TEST(Demand, AsksForWhatAThreeTwoOneSplitLacks) {
    EXPECT_THAT(demandFills(0, 0, 0), ElementsAre(1, 1, 1));
    EXPECT_THAT(demandFills(10, 0, 0), ElementsAre(0.01, DoubleNear(1, 1e-9), DoubleNear(1, 1e-9)));
    // The kind in surplus bottoms out at 0.01 rather than 0.
    EXPECT_THAT(demandFills(30, 10, 20), ElementsAre(DoubleNear(2.0 / 3, 1e-9), 1, 0.01));
}

TEST(Prizes, LevelsPayMoreEveryTenAndEveryFifty) {
    // At multiples of ten the money fits 50,000 + 5,000 per level, so level 50 pays 300,000. Every
    // fifty adds one gold and one diamond: level 1000 holds 20 fifties, hence 21 gold and 20
    // diamonds.
    const std::tuple<int, double, double, double> cases[] = {
        {2, 50'000, 1, 0}, {10, 100'000, 1, 0}, {50, 300'000, 2, 1}, {1000, 5'050'000, 21, 20}};
    for (const auto& [level, money, gold, diamonds] : cases)
        EXPECT_THAT(rewardOfLevel(level), testing::FieldsAre(money, gold, diamonds)) << level;
}

TEST(Prizes, LargeAmountsAreRoundedAndSwipesAreBounded) {
    // 1250 lies midway between 1000 and 1500 and goes up, while 1001 drops back to 1000.
    for (const auto& [base, amount] : {std::pair{0.5, 1}, {1000, 1000}, {1001, 1000}, {1250, 1500}})
        EXPECT_EQ(prizeAmount(base, 100), amount) << base;
    for (const auto& [distance, turns] : {std::pair{30, 4}, {100, 7}, {300, 10}})
        EXPECT_EQ(turnsOfSwipe(distance), turns) << distance;
}

TEST(Prizes, TheWheelWinsByItsOddsAndHoldsNoMoneyOnRichDays) {
    engine::Random random(1);
    const std::tuple<int, int, int> cases[] = {{0, 0, 14}, {1, 27, 4}, {6, 0, 14}, {13, 27, 4}, {14, 0, 14}};
    for (const auto& [daysPlayed, moneyIn45, diamondsIn45] : cases) {
        std::map<Currency, int> wins;
        for (int spin = 0; spin < 4500; ++spin)
            ++wins[drawWheelPrizes(daysPlayed, random).won().kind];
        // 4500 spins give 100 wins per chance in 45, so 27 chances mean 2700 wins, give or take
        // 135. With no chance of money the tolerance is 0 too, and a single money win fails.
        EXPECT_NEAR(wins[Currency::money], moneyIn45 * 100, moneyIn45 * 5) << daysPlayed;
        EXPECT_NEAR(wins[Currency::diamonds], diamondsIn45 * 100, 100) << daysPlayed;
    }
}

TEST(BonusBuildings, OneThatWasWonStaysOnOfferUntilItIsBuiltButARecordOfTenQualifiesNoMore) {
    engine::Random random(1);
    GameStats gameStats;
    gameStats.startVersion = 2;
    for (int group = 1; group <= 10; ++group) {
        const BonusOffer first = drawBonusOffer(gameStats, random).value();
        EXPECT_FALSE(first.isPending);
        gameStats.bonusBuildingsCollected.push_back({std::string(first.winningBuilding())});

        // The last win is not marked as built yet, so a second draw has to repeat it.
        const BonusOffer again = drawBonusOffer(gameStats, random).value();
        EXPECT_TRUE(again.isPending);
        EXPECT_EQ(gameStats.qualifiesForBonusBuildings(), group < 10) << "a won one counts, built or not";
        EXPECT_EQ(again.winningBuilding(), first.winningBuilding());
        EXPECT_THAT(again.buildings, testing::UnorderedElementsAreArray(limits::bonusBuildings[group - 1]));
        // Releases the offer; without this the next pass would start with a pending one.
        gameStats.bonusBuildingsCollected.back().built = true;
    }
    EXPECT_FALSE(drawBonusOffer(gameStats, random) || gameStats.qualifiesForBonusBuildings());
}

TEST(WeatherRoll, SnowsOnlyInWinter) {
    engine::Random random(1);
    for (const auto& [month, snows] : {std::pair{12, 800}, {2, 800}, {3, 0}, {11, 0}}) {
        std::map<std::optional<WeatherKind>, int> rolls;
        for (int roll = 0; roll < 10'000; ++roll)
            ++rolls[rollWeather(month, random)];
        EXPECT_NEAR(rolls[std::nullopt], 9000, 100);
        // The tolerance is 100 in winter but 0 in March and November, where one snowfall is a
        // failure.
        EXPECT_NEAR(rolls[WeatherKind::snow], snows, snows / 8.0) << month;
    }
}

TEST(SaveDescription, NamesTheDeviceAndTheDate) {
    // The Fire model outranks the Android version before it, and android without a version stays
    // Unknown.
    const std::pair<const char*, const char*> devices[] = {{"android 12 pixel", "Android 12"},
                                                           {"android 9 KFMAWI", "Amazon Fire"},
                                                           {"ios iPad13,1", "iPad"},
                                                           {"iPhone", "iPhone"},
                                                           {"android", "Unknown"},
                                                           {"", "Unknown"}};
    for (const auto& [text, family] : devices)
        EXPECT_EQ(describeDeviceFamily(text), family) << text;

    EXPECT_EQ(formatSaveDate("Tue Mar 16 14:05:09 2027", "de"), "16 Mär 2027, 14:05");
    EXPECT_EQ(formatSaveDate("Thu Dec 16 14:05:09 2027", "xx"), "16 dec 2027, 14:05");
    // Text in another shape comes back unchanged: a day padded with a second space, a lower-case
    // month, nothing at all.
    for (const char* other : {"Tue Mar  2 14:05:09 2027", "Tue mar 16 14:05:09 2027", ""})
        EXPECT_EQ(formatSaveDate(other, "en"), other);
}

} // namespace
} // namespace plotmere
