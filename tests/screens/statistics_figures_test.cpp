/*
 * Checks the numbers and advice behind the statistics screens. Most tests place made-up buildings
 * on a bare city, set a few GameStats fields, wrap the city in a CitySurvey and pass both to the
 * function for one screen. The advice and trading tests skip the city and pass figures straight
 * in. Each building carries two sets of numbers, the row's own and the tile's current figures, and
 * many expected values turn on which of the two is used.
 */
#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "screens/common/value_text.hpp"
#include "screens/statistics/figures/category_figures.hpp"
#include "screens/statistics/figures/coverage_figures.hpp"
#include "screens/statistics/figures/ecology_figures.hpp"
#include "screens/statistics/figures/overview_figures.hpp"
#include "screens/statistics/figures/trade_figures.hpp"
#include "screens/statistics/figures/usage_figures.hpp"
#include "state/game_stats.hpp"
#include "support/headless.hpp"

#include <gmock/gmock.h>

#include <deque>

namespace plotmere::stats {
namespace {

using testing::ElementsAre;
using Type = BuildingType;

struct StatisticsFigures : testing::Test {
    /// A working building on the next free tile.
    Tile& place(BuildingSpec row, TileFigures figures = {}, int upgrade = 0, TileCoverage coverage = {}) {
        // The rows are counted before the new one goes in, so the first building stands on {1, 1}
        // and the second on {1, 2}.
        const TilePos at{1, static_cast<int>(rows.size()) + 1};
        Tile& tile = city.buildings[at];
        // The tile and its statistics must point to the same row, since the city keeps the two
        // apart.
        city.tileStats[at].building = tile.building = &rows.emplace_back(std::move(row));
        city.tileStats[at].coverage() = coverage;
        tile.canYield = true;
        tile.upgrade = upgrade;
        tile.figures() = figures;
        return tile;
    }

    // Members are built in the order they are declared, so headless must stay above language, and
    // catalogue above city.
    support::Headless headless;
    Language language{headless.files, headless.log};
    // Tiles keep pointers to these rows. A deque does not move its elements when it grows at the
    // end, as a vector might, so earlier pointers stay good.
    std::deque<BuildingSpec> rows;
    Catalogue catalogue;
    City city{catalogue};
    GameStats gameStats;
};

// Gives one line for each band, its name and then its buildings in order, so a test can compare
// grouping and sorting at once.
std::vector<std::string> describe(const std::vector<Band>& bands) {
    std::vector<std::string> lines;
    for (const Band& band : bands) {
        lines.emplace_back(band.name);
        for (const ListedBuilding& item : band.items)
            lines.back() += " " + item.building->name;
    }
    return lines;
}

TEST_F(StatisticsFigures, ValuesShowTheirSignAndHideTheirZeros) {
    // The minus is moved in front of the dollar sign and turns the text red, whatever colour was
    // asked for.
    EXPECT_EQ(ValueText("$-1,500", gainGreen), ValueText("-$1,500", warningRed));
    // A sign and a currency mark with no digits count as nothing to show.
    EXPECT_EQ(ValueText("-$").text, "");
    EXPECT_EQ(signedValue(language, 12, Plus::shown), ValueText("+12", gainGreen));
    EXPECT_EQ(signedValue(language, -3, Plus::shown), ValueText("-3", warningRed));
    // A value under one would read as zero, so it is hidden as well.
    EXPECT_EQ(signedValue(language, 0.5, Plus::shown).text, "");
}

TEST_F(StatisticsFigures, DemandAndAdviceFollowTheBalanceOfTheCity) {
    using enum Arrow;
    struct Case {
        double residents, commercial, industrial;
        std::array<Arrow, 3> arrows;
        std::string advice;
    };
    // The jobs are the commercial and industrial figures together. 301 residents for 300 jobs is
    // close enough for no arrows, while 600 leaves 300 without work, which is 50%. In the last
    // case 10 jobs too many out of 310 is a small share, and the sentence with the percentage is
    // left out.
    for (const Case& test : std::vector<Case>{
             {0, 0, 0, {none, none, none}, "you have no people living"},
             {301, 200, 100, {none, none, none}, "well done."},
             {600,
              200,
              100,
              {down, up, up},
              "you have 300 people unemployed in your city. 50% of your population do not have a job.  you "
              "need to build some new commercial"},
             {0,
              50,
              0,
              {up, down, up},
              "you have 50 more jobs than people in your city. 100% of your available"},
             {300, 210, 100, {up, down, up}, "you have 10 more jobs than people in your city.  build"}}) {
        const CityFigures figures{test.residents, test.commercial, test.industrial};
        const std::array zones = zonesOf(figures);
        EXPECT_EQ((std::array{zones[0].demand, zones[1].demand, zones[2].demand}), test.arrows)
            << test.advice;
        EXPECT_THAT(populationAdvice(figures, language), testing::StartsWith(test.advice));
    }
    // An industrial share of 37% already earns a down arrow, while 63% for commerce earns none.
    const auto shares = jobSharesOf({.commercial = 63, .industrial = 37}).value();
    EXPECT_EQ(std::pair(shares[0].advice, shares[1].advice), std::pair(none, down));
    EXPECT_THAT(utilitiesAdvice({.pollution = 5}, language),
                testing::StartsWith("your pollution is critical"));
    // Happiness is held as a share, so 0.9 reads as 90%.
    EXPECT_THAT(happinessAdvice({.rt_Happiness = 0.9}, language),
                testing::StartsWith(
                    "your happiness rating is 90%.  you're doing well. your citizens are happy.   you will"));
}

TEST_F(StatisticsFigures, AnalyticsRatesBuildingsWithinTheirCategoryAndSortsThem) {
    place({.name = "r10", .type = Type::residential, .residential = 10},
          {.rt_residential = 20, .rt_happiness = -4}, 5);
    place({.name = "r2", .type = Type::residential, .residential = 10},
          {.rt_residential = 20, .rt_happiness = -1});
    place({.name = "a1", .type = Type::arcology, .residential = 50},
          {.rt_residential = 40, .rt_happiness = 2});
    place({.name = "t1", .type = Type::decorations}, {.rt_happiness = 130});
    gameStats.powerBuying = 7;

    const Analytics analytics = analyticsOf(CitySurvey(city), gameStats);
    const AnalyticsRow& homes = analytics.rows[0];
    // Capacity adds the tiles' current figures, 20 + 20 + 40 = 80, not the 70 of the rows, and the
    // arcology counts among the homes.
    EXPECT_EQ(homes.occupancy.residentCapacity, 80);
    EXPECT_EQ(analytics.total.happiness, 27);
    // No building here has any power figure, so the 7 bought is the whole flow.
    EXPECT_EQ(analytics.total.flows[0], 7);
    EXPECT_TRUE(analytics.rows[6].buildings.empty());
    // Happiness is scaled against the strongest building of the same sign in the category: r2 has
    // -1 against the -4 of r10, which gives -0.25, and a1 is the best at 2, which gives 1.
    EXPECT_EQ(homes.buildings[1].happiness, -0.25);
    EXPECT_EQ(homes.buildings[2].happiness, 1);

    const std::vector<SortTab> tabs = sortTabs(homes.buildings, true);
    ASSERT_EQ(tabs.size(), 5u);
    // r2 and r10 tie at 20 residents, and r2 comes first although it was placed second.
    EXPECT_THAT(describe(sortedBands(homes.buildings, tabs[0], true)), ElementsAre("residents r2 r10 a1"));
    // The last argument is false here, so the order runs downwards: 2, then -1, then -4, with the
    // bands split by sign.
    EXPECT_THAT(describe(sortedBands(homes.buildings, tabs[3], false)),
                ElementsAre("happy a1", "unhappy r2 r10"));
}

TEST_F(StatisticsFigures, FinanceCountsGoldUpgradesAndTrade) {
    place({.name = "g1", .type = Type::commercial, .yieldGold = 1, .timeToYield = 3600}, {}, maxUpgrade);
    place({.name = "c1", .type = Type::commercial, .yield = 100, .timeToYield = 1800}, {}, 5);
    place({.name = "c2", .type = Type::commercial, .yield = 100, .timeToYield = 60}).timeLastYield = 1;
    place({.name = "t1", .type = Type::decorations}, {.rt_price = 9});
    gameStats.incomeMultiplier = 0.5;
    gameStats.waterBuying = 10;
    gameStats.foodSelling = 1;
    gameStats.totalSpentOnMilitary = 3;

    const Finance finance = financeOf(CitySurvey(city), gameStats);
    // One gold an hour counts as 100,000. The 200 is from c1, 100 every half hour, where upgrade 5
    // makes up for the halved multiplier. Buying 10 water costs 360 and selling 1 food brings 24.
    EXPECT_EQ(finance.total.incomePerHour, 100'000 + 200 - 360 + 24);
    EXPECT_EQ(finance.offlineMaximum, 100'000 + 400);
    EXPECT_EQ(std::pair(finance.total.number, finance.total.value), std::pair(3.0, 9.0));
    EXPECT_EQ(finance.rows[7].spent, 3);
    // g1 is at the highest upgrade and is left out. c2 at level 0 comes before c1 at level 5, and
    // the band names still hold the <> mark where the level goes.
    EXPECT_THAT(describe(breakdownBands(Breakdown::notUpgraded, finance.rows[1].buildings)),
                ElementsAre("level <> c2", "level <> c1"));
}

TEST_F(StatisticsFigures, CoverageExplainsTheWholeBonusAndGivesFarmsNoneForUpgrades) {
    place({.name = "s1", .type = Type::community, .cityService = CityService::emergency});
    place({.name = "f1", .type = Type::farming, .jobs = 100}, {.rt_jobs = 110, .pollutionFactor = 0.3}, 10,
          {.police = 0.5});
    place({.name = "r1", .type = Type::residential, .residential = 100},
          {.rt_residential = 90, .pollutionFactor = -0.3}, 0, {.police = 1});

    const Coverage coverage = coverageOf(CitySurvey(city));
    const auto& [police, fire, health, education, ecology] = coverage.rows;
    EXPECT_EQ(coverage.total.number, 3);
    // The parts add up to what each building gained. For f1 that is 110 - 100 = 10, all of it from
    // half police coverage, so upgrade 10 and ecology add no jobs.
    EXPECT_EQ(std::pair(police.bonusJobs, ecology.bonusJobs), std::pair(10.0, 0.0));
    // r1 lost 10 residents in all: full police coverage gives 20 and pollution takes 30.
    EXPECT_EQ(std::pair(police.bonusResidents, ecology.bonusResidents), std::pair(20.0, -30.0));
    EXPECT_THAT(police.bandCounts, ElementsAre(0, 0, 0, 1, 0));
    EXPECT_THAT(education.bandCounts, ElementsAre(1, 0, 0, 0, 0));
    EXPECT_THAT(describe(breakdownBands(Breakdown::noCoverage, ecology.buildings)),
                ElementsAre("no coverage r1", "high coverage f1"));
}

TEST_F(StatisticsFigures, EcologyCountsStationsTwiceAndBoughtPowerAsGreen) {
    place({.name = "m1", .type = Type::transport, .pollution = -5}, {.rt_pollution = -6});
    place({.name = "u10", .type = Type::utilities, .power = 30, .pollution = 8},
          {.rt_power = 30, .rt_pollution = 8});
    city.buildings[{9, 9}].isSubway = city.buildings[{9, 9}].isRoad = true;
    gameStats.powerBuying = 10;

    const Ecology ecology = ecologyOf(CitySurvey(city), gameStats, {.maxCars = 100, .maxCarsAdjusted = 75});
    // Ecology is pollution with its sign turned round, taken from the tile's -6 and not the row's
    // -5. The same 6 appears again under buses.
    EXPECT_EQ(ecology.rows.at("transport").ecology, 6);
    EXPECT_EQ(ecology.rows.at("buses").ecology, 6);
    EXPECT_EQ(ecology.rows.at("roads").number, 2);
    // The adjustment takes 100 - 75 = 25 cars off the roads. It is split into two halves of 12.5,
    // each rounded up to 13, so the result is 74 and not 75.
    EXPECT_EQ(ecology.rows.at("roads").usage, 100 - 13 - 13);
    EXPECT_EQ(ecology.rows.at("geothermal").buildings.at(0).p, -1);
    // The 10 bought is green and the 30 from u10 is not, so the share is 10 / 40.
    EXPECT_EQ(ecology.greenShare(), 0.25);
}

TEST_F(StatisticsFigures, UsageAndTransportReportWhatStandsAndFlies) {
    place({.name = "i115", .type = Type::industrial}).isRoad = true;
    place({.name = "c106", .type = Type::commercial});
    city.buildings[{9, 9}].isTrack = true;
    const CitySurvey survey(city);
    // Two building tiles and one track tile make 3; the road on the tile of i115 adds no area of
    // its own.
    EXPECT_EQ(usageOf(survey).total.area, 3);

    // The movers are worked out afresh on each call and gameStats is captured by reference, so a
    // later change of detail takes effect. The name must be in the column, because the result of
    // the search is read without a check.
    const auto countOf = [&](std::size_t column, std::string_view name) {
        const std::array columns = moversOf(survey, city, gameStats, {});
        return std::ranges::find(columns[column].rows, name, &MoverCount::name)->number;
    };
    EXPECT_EQ(countOf(1, "speedboats"), 4);
    EXPECT_EQ(countOf(2, "light"), 1);
    EXPECT_EQ(countOf(2, "aeroplanes"), 12);
    gameStats.detail = Detail::off;
    // With detail off the rows are still listed, but with a count of zero.
    EXPECT_EQ(countOf(2, "helicopters") + countOf(2, "aeroplanes"), 0);
}

TEST_F(StatisticsFigures, TradesStayWithinWhatIsSpareAndWhatIsNeeded) {
    gameStats.power = 10;
    gameStats.powerRequired = gameStats.waterRequired = 7;
    gameStats.powerSelling = 50;
    gameStats.food = 4;
    const Trading trading = tradingOf(gameStats);
    const auto& [power, water, trash, food] = trading.rows;
    // Only 10 - 7 = 3 power is spare, so the 50 on sale is cut to 3, which brings 50 each.
    EXPECT_EQ(std::pair(power.selling, trading.income), std::pair(3.0, 150.0));
    EXPECT_TRUE(water.runsShort());
    // With nothing available the percentages still need a value: water, which is needed, gives 100
    // and trash gives 0.
    EXPECT_EQ(std::pair(water.usingPercent(), trash.availablePercent()), std::pair(100.0, 0.0));

    // The amount to sell comes before the amount to buy. Water has nothing spare, so none is sold,
    // and buying stops at 11; food has 4 spare and no need, so 4 are sold and none bought.
    setTrade(gameStats, water, 5, 99);
    setTrade(gameStats, food, 99, 99);
    EXPECT_EQ(std::pair(gameStats.waterSelling, gameStats.waterBuying), std::pair(0.0, 11.0));
    EXPECT_EQ(std::pair(gameStats.foodSelling, gameStats.foodBuying), std::pair(4.0, 0.0));
}

} // namespace
} // namespace plotmere::stats
