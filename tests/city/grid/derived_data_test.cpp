/*
 * Tests what is derived from the tiles: footprints, service coverage, water pieces, track contact
 * and the search for copies of a building. Most tests change tiles, run a rebuild and then read
 * the stats, which stay as they were until that rebuild. A building is put at its base tile, and
 * its footprint extends from there towards lower x and y.
 */
#include "city/grid/building_search.hpp"
#include "city/grid/service_coverage.hpp"
#include "city/grid/surroundings.hpp"
#include "city/map_fixture.hpp"

namespace plotmere {
namespace {

using DerivedData = MapTest;

TEST_F(DerivedData, FootprintsFollowTheTilesAndAreCutAtTheEdge) {
    const BuildingSpec& hall = invent({.name = "g1", .height = 140, .size = 3, .emitter = "smoke"});
    tile(2, 10).building = &hall;
    rebuildBuildings(city);
    EXPECT_EQ(stats(1, 8).base, (TilePos{2, 10}));
    EXPECT_EQ(stats(1, 8).buildingHeight(), 50);
    EXPECT_TRUE(stats(2, 10).isBaseTile && !stats(1, 8).isBaseTile);
    // The footprint would cover x from 0 to 2 and y from 8 to 10, but column 0 lies outside the
    // map.
    EXPECT_FALSE(stats(0, 8).isBuilding() || stats(1, 7).isBuilding());
    EXPECT_THAT(city.emitterTiles, testing::ElementsAre(TilePos{2, 10}));

    removeBuilding(city, {2, 10});
    rebuildBuildings(city);
    EXPECT_FALSE(isTileABuilding(city, {1, 8}));
    EXPECT_TRUE(city.emitterTiles.empty());
}

TEST_F(DerivedData, CoverageFallsWithWalkingDistanceAndAddsUp) {
    const BuildingSpec& station = invent({.name = "g1", .cityService = CityService::emergency, .radius = 5});
    put(station, {50, 50});
    put(invent({.name = "g2", .size = 2}), {56, 51});
    rebuildTileStats(city);
    EXPECT_EQ(stats(50, 50).police, 1);
    // Coverage is 1 less the walking distance over twice the radius: one step gives 0.9, and (45,
    // 46), nine steps away, gives 0.1. More than five tiles along one axis is out of reach, so
    // (44, 50) gets nothing although it is only six steps away.
    EXPECT_DOUBLE_EQ(stats(51, 50).fire, 0.9);
    EXPECT_DOUBLE_EQ(stats(45, 46).health, 0.1);
    EXPECT_EQ(stats(45, 45).police + stats(44, 50).police + stats(51, 50).education, 0);
    // The nearest tile of this footprint is (55, 50), five steps from the station.
    EXPECT_DOUBLE_EQ(stats(56, 51).police, 0.5) << "a footprint takes the best of its tiles";
    EXPECT_EQ(getCountOfCityServicesForBuilding(city, {56, 51}, 2), (ServiceCounts{1, 1, 1, 0}));
    EXPECT_EQ(getCountOfCityServicesForBuilding(city, {55, 55}, 1), ServiceCounts{});

    tile(50, 50).upgrade = 4;
    put(station, {48, 50});
    rebuildTileStats(city);
    // The upgrade widens the radius from 5 to 7, so one step from that station gives 13/14, added
    // to the 0.9 from the other.
    EXPECT_DOUBLE_EQ(stats(49, 50).fire, 0.9 + 13.0 / 14);
    EXPECT_DOUBLE_EQ(stats(48, 50).fire, 1 + 12.0 / 14);
    EXPECT_EQ(stats(50, 50).fire, 1) << "a station's own tile replaces what came before";
}

TEST_F(DerivedData, AServiceThatNeedsARoadIsServedByAPathAtItsCorner) {
    put(invent({.name = "g1", .cityService = CityService::police, .radius = 3, .needsRoad = true}), {50, 50});
    rebuildDerivedData(city);
    EXPECT_EQ(stats(50, 50).police, 0);
    // This tile touches the station only at a corner, which is enough for a road or path to serve
    // it.
    editor.toggle(NetworkKind::path, {51, 49});
    rebuildDerivedData(city);
    EXPECT_EQ(stats(50, 50).police, 1);
}

TEST_F(DerivedData, BoatsPassUnderBridgesAndShipsBerthAtPorts) {
    flood({{40, 40}, {43, 60}});
    // Runs from shore to shore and so becomes a bridge, which leaves the water beneath whole. The
    // single road tile after it takes the water away, and the tile east of it becomes a shore.
    lay(NetworkKind::road, {{39, 45}, {44, 45}});
    editor.toggle(NetworkKind::road, {41, 50});
    put("m5", {42, 55});
    put("m5", {42, 58}, true);
    rebuildDerivedData(city);

    EXPECT_EQ(stats(41, 45).waterTile, road::crossing);
    EXPECT_EQ(stats(41, 50).waterTile, 0) << "a road on the water itself";
    EXPECT_EQ(stats(42, 50).waterTile, road::teeEast);
    EXPECT_TRUE(stats(40, 42).canShipBeHere && !stats(40, 40).canShipBeHere);
    // The dock lies at (41, 55), one tile west of the base. The mirrored port has its dock one
    // tile along y instead, at (42, 57).
    EXPECT_TRUE(stats(41, 55).canShipBeHere && !stats(42, 54).canShipBeHere && !stats(42, 55).canShipBeHere);
    EXPECT_TRUE(stats(42, 57).canShipBeHere && !stats(41, 58).canShipBeHere);
}

TEST_F(DerivedData, TrackMustTouchASideAndAStationNeedsAThroughPiece) {
    editor.toggle(NetworkKind::railway, {11, 11});
    // The building covers 9 to 10 on both axes, so this track meets it only at a corner.
    EXPECT_FALSE(isNextToTrack(city, {10, 10}, 2));
    editor.toggle(NetworkKind::railway, {11, 10});
    EXPECT_TRUE(isNextToTrack(city, {10, 10}, 2));
    EXPECT_FALSE(isNextToStationTrack(city, {10, 10}, 2));
    // The track now runs on past (11, 10) to both sides; before, it ended there.
    editor.toggle(NetworkKind::railway, {11, 9});
    EXPECT_TRUE(isNextToStationTrack(city, {10, 10}, 2));
}

TEST_F(DerivedData, CopiesAreFoundRoundTheMapAndByDistance) {
    const BuildingSpec& house = row("r1");
    put(house, {5, 200});
    // The search goes round the whole map and ends at the tile it started from, while
    // findBuildingInMyCity leaves that tile out.
    EXPECT_EQ(getNextBuilding(city, {5, 200}, house), (TilePos{5, 200}));
    EXPECT_EQ(findBuildingInMyCity(city, {5, 200}, house), std::nullopt);
    put(house, {6, 1});
    put(house, {200, 200});
    // Tiles are searched in order of x and then y, so (6, 1) follows (5, 200), and going backwards
    // from there wraps round to (200, 200).
    EXPECT_EQ(getNextBuilding(city, {5, 200}, house), (TilePos{6, 1}));
    EXPECT_EQ(getPreviousBuilding(city, {5, 200}, house), (TilePos{200, 200}));
    EXPECT_EQ(findBuildingInMyCity(city, {150, 150}, house), (TilePos{200, 200}));
    EXPECT_EQ(getNextBuilding(city, {1, 1}, row("r2")), std::nullopt);
}

TEST_F(DerivedData, AMovedSubwayStationTakesItsStateAlongAndLeavesTheLineWhole) {
    put("m30", {50, 50});
    lay(NetworkKind::subway, {{50, 48}, {50, 49}});
    lay(NetworkKind::subway, {{50, 51}, {50, 52}});
    tile(50, 50).upgrade = 3;
    editor.toggle(NetworkKind::road, {61, 61});
    rebuildDerivedData(city);

    moveBuildingFrom(city, {50, 50}, {60, 60});
    // No rebuild is asked for after the move, so moveBuildingFrom must refresh these itself. The
    // road at (61, 61) touches the new place only.
    EXPECT_TRUE(tile(60, 60).hasSubway() && tile(60, 60).hasRoad);
    EXPECT_EQ(tile(60, 60).upgrade, 3);
    EXPECT_EQ(tile(50, 50).occupant(), TileBuilding{});
    // The old tile loses its building but stays part of the line, joined to the tiles at 49 and
    // 51.
    EXPECT_TRUE(tile(50, 50).isSubway);
    EXPECT_EQ(tile(50, 50).indexSubway, line::straight);
}

} // namespace
} // namespace plotmere
