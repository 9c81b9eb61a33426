/*
 * Lays networks, buildings and runway pieces on a test map, then compares the derived data in
 * city.tileStats and city.validRunways with literal values. That data comes from
 * rebuildTransportation, so a test edits first, rebuilds and reads last; routes and strip do the
 * rebuild themselves.
 */
#include "city/map_fixture.hpp"
#include "city/networks/runways.hpp"

namespace plotmere {
namespace {

using testing::ElementsAre;

class TransportData : public MapTest {
protected:
    // The member pointer lets one helper read roadTile, pathTile or monorailTile; the result
    // follows the order of the area, so a row comes back from low x to high x.
    std::vector<int> routes(TileArea area, Piece TileStats::*field) {
        rebuildTransportation(city);
        std::vector<int> pieces;
        for (TilePos at : area)
            pieces.push_back(city.tileStats[at].*field);
        return pieces;
    }

    // A single tile has equal low and high y too, so it is placed mirrored, like a piece of a
    // horizontal row.
    void strip(std::string_view id, TileArea area) {
        for (TilePos at : area)
            put(id, at, area.low.y == area.high.y);
        rebuildTransportation(city);
    }
};

TEST_F(TransportData, EveryNetworkIsRenumberedForTheRouteTables) {
    flood({{50, 40}, {52, 60}});
    // Columns 48 to 53 give two tiles of land, three of water (50 to 52) and one of land again.
    const auto line = [](int y) { return TileArea{{48, y}, {53, y}}; };
    lay(NetworkKind::road, line(42));
    lay(NetworkKind::monorail, line(42));
    lay(NetworkKind::road, line(44), Surface::dirt);
    lay(NetworkKind::path, line(46));
    lay(NetworkKind::monorail, line(48));

    // Road and monorail share this crossing and read 22, 21, 20 over the water, while the lone
    // monorail in row 48 keeps the plain 14. Dirt road is read from pathTile, where a path's
    // numbers lie 16 higher: 18 for 2, 30 for 14, 20 for 4.
    EXPECT_THAT(routes(line(42), &TileStats::roadTile), ElementsAre(2, 14, 22, 21, 20, 4));
    EXPECT_THAT(routes(line(42), &TileStats::monorailTile), ElementsAre(2, 14, 22, 21, 20, 4));
    EXPECT_THAT(routes(line(44), &TileStats::pathTile), ElementsAre(2, 14, 14, 14, 14, 4));
    EXPECT_THAT(routes(line(46), &TileStats::pathTile), ElementsAre(18, 30, 30, 30, 30, 20));
    EXPECT_THAT(routes(line(48), &TileStats::monorailTile), ElementsAre(2, 14, 14, 14, 14, 4));
    EXPECT_TRUE(stats(49, 42).isValidForPerson && !stats(51, 42).isValidForPerson &&
                stats(51, 46).isValidForPerson);
}

TEST_F(TransportData, StopsAreWhereTheirBuildingsStand) {
    lay(NetworkKind::railway, {{50, 40}, {50, 60}});
    lay(NetworkKind::railway, {{51, 50}, {51, 50}});
    put("m63", {49, 51});
    put("m175", {53, 57});
    lay(NetworkKind::road, {{10, 10}, {15, 10}});
    put("p5", {11, 10}, true);
    put("p6", {12, 10});
    put("p4", {13, 10});
    rebuildTransportation(city);

    EXPECT_TRUE(stats(50, 50).isPassengerStation && stats(50, 51).isPassengerStation);
    EXPECT_FALSE(stats(50, 52).isPassengerStation || stats(50, 55).isPassengerStation);
    EXPECT_TRUE(stats(50, 55).isFreightStation);
    EXPECT_EQ(stats(11, 10).busStopEntryPoint, 2);
    EXPECT_EQ(stats(12, 10).busStopEntryPoint, 4);
    EXPECT_TRUE(stats(13, 10).isToll && stats(13, 10).tollActive);
}

TEST_F(TransportData, ARunwayNeedsFiveTilesAndTakesItsHeadingFromAThreshold) {
    strip("m19", {{10, 40}, {13, 40}});
    EXPECT_TRUE(city.validRunways.empty());
    EXPECT_FALSE(isRunwayTile(city, {10, 40}));

    // The fifth tile completes 10 to 14, and the runway is recorded at its middle, 12.
    strip("m19", {{14, 40}, {14, 40}});
    ASSERT_EQ(city.validRunways.size(), 1U);
    EXPECT_EQ(city.validRunways[0].tile, (TilePos{12, 40}));
    EXPECT_EQ(city.validRunways[0].orientation, std::nullopt);
    EXPECT_TRUE(isRunwayTile(city, {14, 40}));
    // Set by hand, since the rebuild inside the next strip call must carry the flag over to the
    // lengthened runway.
    city.validRunways[0].inUse = true;

    put("m58", {9, 40});
    strip("m18", {{15, 40}, {15, 40}});
    EXPECT_EQ(city.validRunways[0].orientation, Direction::west);
    EXPECT_EQ(city.validRunways[0].length, 4);
    EXPECT_TRUE(city.validRunways[0].inUse);
}

TEST_F(TransportData, StripsEndAtTheOtherKindAndCrossWithoutSharingALanding) {
    strip("m55", {{195, 10}, {200, 10}});
    // Touches the m55 strip but is another kind, so that strip must still begin at 195.
    strip("m19", {{194, 10}, {194, 10}});
    strip("m19", {{10, 40}, {14, 40}});
    strip("m19", {{12, 38}, {12, 42}});
    // Both strips have their middle at (12, 40); the second runway therefore has to be recorded
    // one tile on, at (12, 41).
    put("m21", {12, 40});
    put("m99", {100, 100});
    rebuildTransportation(city);

    ASSERT_EQ(city.validRunways.size(), 4U);
    EXPECT_EQ(city.validRunways[0].tile, (TilePos{12, 40}));
    EXPECT_EQ(city.validRunways[1].tile, (TilePos{12, 41}));
    EXPECT_EQ(city.validRunways[2].orientation, Direction::south);
    EXPECT_EQ(city.validRunways[2].offsetY, -2);
    EXPECT_EQ(city.validRunways[3].whichOne, RunwayKind::military);
    EXPECT_EQ(city.validRunways[3].strip->low, (TilePos{195, 10}));
}

} // namespace
} // namespace plotmere
