/*
 * Checks the values and colours behind the city's heat maps. Tests set figures on single tiles,
 * have the city surveyed for one tab and read the resulting grid. Each call surveys the city
 * afresh, so a figure changed between two calls shows in the second, while a grid already taken
 * keeps what it had.
 */
#include "city/map_fixture.hpp"
#include "city/simulation/game_tables.hpp"
#include "scene/editing/rules/city_survey.hpp"

namespace plotmere {
namespace {

class Surveys : public MapTest {
protected:
    Grid<Heat> heat(GridTab tab) const { return CitySurvey(city, tables.radiation).heat(tab); }

    const GameTables tables = GameTables::load(files);
};

TEST_F(Surveys, AFootprintSharesItsMeanCoverageAndIsRedOnlyWithoutAny) {
    const BuildingSpec& works =
        invent({.name = "i0", .type = BuildingType::industrial, .size = 2, .yield = 10});
    for (TilePos base : {TilePos{10, 10}, TilePos{20, 20}}) {
        put(works, base);
        city.buildings[base].rt_jobs = 5;
    }
    // One of the four tiles under the first building is covered: 3 + 0 + 0 + 0 gives a mean of
    // 0.75, and 0.75 / 3 is the expected 0.25. It is read on another tile than the covered one.
    stats(9, 9).police = 3;

    const Grid<Heat> police = heat(GridTab::police);
    // The inner parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ((police[{10, 10}].gridView_Value), 0.25);
    EXPECT_EQ((police[{19, 19}].gridView_Value), -1);
    EXPECT_EQ((police[{19, 19}].gridView_Colour), Heat::bad);
    EXPECT_EQ((heat(GridTab::education)[{20, 20}].gridView_Value), 0) << "only homes need schools";
}

TEST_F(Surveys, ValuesAreSharesOfTheCitysExtremesButSmallTroublesStayFaint) {
    put("r1", {10, 10});
    put("r1", {30, 30});
    put("r1", {50, 50});
    tile(10, 10).rt_power = -10;
    tile(30, 30).rt_power = -40;
    tile(50, 50).rt_power = 500;
    tile(10, 10).rt_happiness = -20;
    stats(10, 10).pollution = 20;

    const Grid<Heat> power = heat(GridTab::power);
    // Shortage and surplus are each measured by their own extreme: -10 / -40 = 0.25 and 500 / 500
    // = 1. The colour, not the sign, marks the shortage.
    EXPECT_EQ((power[{10, 10}].gridView_Value), 0.25);
    EXPECT_EQ((power[{10, 10}].gridView_Colour), Heat::bad);
    EXPECT_EQ((power[{50, 50}].gridView_Value), 1);
    // The only pollution in the city would be its extreme and give -1; a small one stays faint
    // instead.
    EXPECT_EQ((heat(GridTab::ecology)[{10, 10}].gridView_Value), -0.2);
    EXPECT_EQ((heat(GridTab::happiness)[{10, 10}].gridView_Value), 0);
    tile(10, 10).rt_happiness = -2000;
    EXPECT_EQ((heat(GridTab::happiness)[{10, 10}].gridView_Value), -1);
}

TEST_F(Surveys, WaterRaisesTheValueOfTheLandNearIt) {
    flood({{1, 1}, {1, 1}});
    const Grid<Heat> value = heat(GridTab::landValue);
    // Two tiles from the water the land gains, five tiles away it does not.
    EXPECT_GT((value[{3, 1}].gridView_Value), 0);
    EXPECT_EQ((value[{6, 1}].gridView_Value), 0);
}

} // namespace
} // namespace plotmere
