/*
 * Pins down which piece a tile shows for the neighbours it has. Most tests draw a three by three
 * picture, set the network's flag on those tiles and ask for the joint of the centre, a piece
 * together with its mirror. The rest lay real lines with the editor where the choice depends on
 * pieces, avenues or stations that flags alone cannot express. The piece numbers index each
 * network's artwork, so changing one changes what is drawn.
 */
#include "city/map_fixture.hpp"
#include "city/networks/piece_choice.hpp"
#include "city/networks/redraw.hpp"

namespace plotmere {
namespace {

class PieceChoice : public MapTest {
protected:
    // The picture shows the rows around the centre, from north to south, with '#' for the network.
    Joint centreOf(NetworkKind kind, std::string_view picture) {
        // Rows are four characters apart because of the blank between them: the centre (50, 50)
        // reads place 1 × 4 + 1 = 5. Each tile is reset first, since pieces and mirrors left by an
        // earlier picture could sway the next.
        for (TilePos at : tilesAround(centre, 1)) {
            city.buildings[at] = {};
            city.buildings[at].*fieldsOf(kind).flag = picture[(at.y - 49) * 4 + at.x - 49] == '#';
        }
        return getJoiningTiles(city.buildings, centre, kind);
    }

    const TilePos centre{50, 50};
};

// All sixteen combinations of the four sides appear. Road and railway share one numbering. Path
// and monorail reuse one straight piece and mirror it for west to east, and a path's dead end has
// four mirrors, one for each side. A subway joined only to the west, the east or both shows its
// lone piece 7.
TEST_F(PieceChoice, EachNetworkNumbersItsPiecesByTheSidesJoined) {
    const struct {
        std::string_view picture;
        Piece road;
        Joint path, monorail;
        Piece subway;
    } cases[] = {
        {"... .#. ...", 16, {7, 0}, {7, 0}, 7}, {".#. .#. ...", 1, {5, 3}, {1, 0}, 1},
        {"... .#. .#.", 3, {5, 0}, {1, 0}, 1},  {".#. .#. .#.", 13, {1, 0}, {1, 0}, 1},
        {"... ##. ...", 4, {5, 2}, {1, 1}, 7},  {".#. ##. ...", 5, {12, 0}, {12, 0}, 12},
        {"... ##. .#.", 8, {15, 0}, {8, 0}, 8}, {".#. ##. .#.", 11, {10, 0}, {10, 0}, 10},
        {"... .## ...", 2, {5, 1}, {1, 1}, 7},  {".#. .## ...", 6, {6, 0}, {6, 0}, 6},
        {"... .## .#.", 7, {2, 0}, {2, 0}, 2},  {".#. .## .#.", 9, {3, 0}, {3, 0}, 3},
        {"... ### ...", 14, {1, 1}, {1, 1}, 7}, {".#. ### ...", 12, {11, 0}, {11, 0}, 11},
        {"... ### .#.", 10, {9, 0}, {9, 0}, 9}, {".#. ### .#.", 15, {4, 0}, {4, 0}, 4},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.picture);
        EXPECT_EQ(centreOf(NetworkKind::road, each.picture), Joint{each.road});
        EXPECT_EQ(centreOf(NetworkKind::railway, each.picture), Joint{each.road});
        EXPECT_EQ(centreOf(NetworkKind::path, each.picture), each.path);
        EXPECT_EQ(centreOf(NetworkKind::monorail, each.picture), each.monorail);
        EXPECT_EQ(centreOf(NetworkKind::subway, each.picture), Joint{each.subway});
    }
    // Column 201 lies off the map and gives an empty joint instead of reading past the grid.
    EXPECT_EQ(getJoiningTiles(city.buildings, {201, 5}, NetworkKind::road), Joint{});
}

// Where both diagonals on a side are filled, the neighbouring line runs parallel and is not
// joined: the first picture stays a straight 14 instead of becoming tee 12. Where one diagonal is
// filled, railway and monorail bend the tee towards it, and in each such row the monorail's number
// is the railway's less 4. Roads keep their ordinary tee.
TEST_F(PieceChoice, ParallelLinesStayApartAndTeesBendTowardsThem) {
    const struct {
        std::string_view picture;
        Piece road, railway;
        Joint monorail;
    } cases[] = {
        {"### ### ...", 14, 14, {1, 1}}, {"##. ##. ##.", 13, 13, {1, 0}}, {".#. .## .##", 9, 28, {24}},
        {".## .## .#.", 9, 27, {23}},    {".#. ##. ##.", 11, 32, {28}},   {"##. ##. .#.", 11, 31, {27}},
        {"... ### .##", 10, 30, {26}},   {"... ### ##.", 10, 29, {25}},   {".## ### ...", 12, 33, {29}},
        {"##. ### ...", 12, 34, {30}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.picture);
        EXPECT_EQ(centreOf(NetworkKind::road, each.picture), Joint{each.road});
        EXPECT_EQ(centreOf(NetworkKind::railway, each.picture), Joint{each.railway});
        EXPECT_EQ(centreOf(NetworkKind::monorail, each.picture), each.monorail);
    }
}

TEST_F(PieceChoice, DoubleLinesBendAsTwoLanes) {
    for (NetworkKind kind : {NetworkKind::road, NetworkKind::railway, NetworkKind::monorail}) {
        city.removeMap();
        lay(kind, {{50, 50}, {58, 51}});
        lay(kind, {{50, 50}, {51, 58}});
        // The same corner has a different number in the monorail's set.
        const Piece corner = kind == NetworkKind::monorail ? line::southEast : road::southEast;
        EXPECT_EQ(tile(50, 50).*fieldsOf(kind).index, corner);
        // The inner tile has neighbours on all four sides, yet it must turn like the outer one and
        // not become a crossing.
        EXPECT_EQ(tile(51, 51).*fieldsOf(kind).index, corner);
    }
}

TEST_F(PieceChoice, ASideStreetJoinsOneLaneOfAnAvenue) {
    lay(NetworkKind::road, {{50, 50}, {58, 51}});
    lay(NetworkKind::road, {{54, 47}, {54, 49}});
    redrawRoads(city, {54, 50});
    // The near lane becomes tee 12, open to the north, and not crossing 15, although the far lane
    // lies directly south of it. The far lane stays straight, 14.
    EXPECT_THAT(along({{54, 49}, {54, 51}}, &Tile::indexRoad), testing::ElementsAre(13, 12, 14));
    EXPECT_THAT(along({{54, 49}, {54, 51}}, &Tile::isAvenue), testing::ElementsAre(false, true, true));
}

TEST_F(PieceChoice, AMonorailStationBarsJoinsAcrossItsPlatform) {
    lay(NetworkKind::monorail, {{49, 50}, {51, 50}});
    // Unmirrored, the platform runs north to south, across this line. Both the station's tile and
    // its neighbour then stand alone, until the mirrored station lines up with the track.
    put("m2", centre);
    EXPECT_EQ(getJoiningTiles(city.buildings, centre, NetworkKind::monorail), Joint{line::lone});
    EXPECT_EQ(getJoiningTiles(city.buildings, {49, 50}, NetworkKind::monorail), Joint{line::lone});
    put("m2", centre, true);
    EXPECT_EQ(getJoiningTiles(city.buildings, centre, NetworkKind::monorail), (Joint{line::straight, 1}));
}

// A path's mirror is read as an axis, which only 0 and 1 are: a dead end that joins west or north (2, 3)
// matches neither, so a west-east bridge end beside it stays a lone piece.
TEST_F(PieceChoice, APathBridgeEndJoinsOnlyAPathLyingAlongItsAxis) {
    for (Direction side : {Direction::west, Direction::east}) {
        for (auto [mirror, joined] : {std::pair{0, false}, {1, true}, {2, false}, {3, false}}) {
            SCOPED_TRACE(testing::Message()
                         << "mirror " << mirror << (side == Direction::west ? " west" : " east"));
            // Drawing the picture again clears the neighbour set by the previous round, so one
            // side is tested at a time.
            centreOf(NetworkKind::path, "... .#. ...");
            // Makes the centre a bridge piece lying west to east, to which the stricter rule of
            // joining applies.
            city.buildings[centre].indexBridge = 4;
            city.buildings[centre].mirrorPath = 1;
            Tile& beside = city.buildings[step(centre, side)];
            beside.isPath = true;
            beside.indexPath = line::deadEnd;
            beside.mirrorPath = mirror;
            const Joint lone{line::lone, 0};
            // A dead end's mirror names the side it joins, 2 for west and 1 for east.
            const Joint end{line::deadEnd, static_cast<std::uint8_t>(side == Direction::west ? 2 : 1)};
            EXPECT_EQ(getJoiningTiles(city.buildings, centre, NetworkKind::path), joined ? end : lone);
        }
    }
}

// Shores look at all eight neighbours, diagonals included. The last picture has land at the centre
// and therefore gives 0, the same as open water.
TEST_F(PieceChoice, ShoresTakeEveryFrameButTheTwoThatAreReserved) {
    for (auto [picture, frame] : {std::pair{"... .#. ...", 15},
                                  {"... ### .#.", 37},
                                  {".## ### ###", 20},
                                  {"### ### ###", 0},
                                  {"... .## .##", 7},
                                  {"#.# .## .#.", 16},
                                  {".## ### ##.", 47},
                                  {"### #.# ###", 0}})
        EXPECT_EQ(centreOf(NetworkKind::water, picture).piece, frame) << picture;

    std::set<int> frames;
    // Runs through all 256 shorelines, one bit for each neighbour. The places leave out the blanks
    // at 3 and 7 and the centre at 5; land = 2, for instance, turns just the northern neighbour to
    // land.
    for (int land = 0; land < 256; ++land) {
        std::string picture = "### ### ###";
        int bit = 0;
        for (int place : {0, 1, 2, 4, 6, 8, 9, 10})
            picture[place] = (land >> bit++ & 1) ? '.' : '#';
        frames.insert(centreOf(NetworkKind::water, picture).piece);
    }
    EXPECT_EQ(frames.size(), 47U);
    EXPECT_FALSE(frames.contains(32) || frames.contains(41));
}

} // namespace
} // namespace plotmere
