/*
 * Drives the network editor tap by tap and checks the bridges, trees and approaches that follow.
 * Most tests start from a channel of water that a line from the north has just tried to bridge.
 * The edit cache remembers what tiles held since its session began, which is what lets a test
 * cancel, or get a tree back. The last step of an edit, run here through the check functions, adds
 * the approaches that bridges still lack.
 */
#include "city/map_fixture.hpp"
#include "city/networks/auto_extension.hpp"
#include "city/networks/piece_choice.hpp"

namespace plotmere {
namespace {

using testing::Each;
using testing::ElementsAre;

class Laying : public MapTest {
protected:
    // Taps the water at the end of a line that comes from the north, and returns the tiles of the channel.
    TileArea cross(NetworkKind kind, int width, Surface surface = Surface::paved) {
        // Starting afresh lets one test cross several channels, with no edits or notices left from
        // the one before.
        city.removeMap();
        cache.begin({.network = kind});
        notices.texts.clear();
        flood({{45, 40}, {55, 39 + width}});
        // Two tiles of land come first, then the tap on the water at (50, 40) sets off the whole
        // bridge.
        lay(kind, {{50, 38}, {50, 40}}, surface);
        return {{50, 40}, {50, 39 + width}};
    }
};

// The length of each list is the width of the channel. Twelve tiles of road become two segments of
// six, since eight does not divide twelve, and eight tiles take one segment of eight rather than
// two of four. Five tiles of railway find no fitting segment and are laid flat, as -1.
TEST_F(Laying, ABridgeIsMadeOfTheLongestSegmentsThatDivideIt) {
    const std::pair<NetworkKind, std::vector<int>> cases[] = {
        {NetworkKind::road, {3, 1}},
        {NetworkKind::road, {3, 2, 2, 2, 2, 2, 2, 2, 1}},
        {NetworkKind::road, {16, 15, 14, 13, 12}},
        {NetworkKind::road, {40, 39, 38, 37, 36, 35, 34, 33}},
        {NetworkKind::road, {22, 21, 20, 19, 18, 17, 22, 21, 20, 19, 18, 17}},
        {NetworkKind::path, {-1}},
        {NetworkKind::path, {3, 2, 1}},
        {NetworkKind::path, {5, 4, 5, 4}},
        {NetworkKind::railway, {43, 42, 41, 43, 42, 41}},
        {NetworkKind::railway, {24, 23, 24, 23}},
        {NetworkKind::railway, {-1, -1, -1, -1, -1}},
        {NetworkKind::monorail, {-1, -1, -1}},
    };
    for (const auto& [kind, pieces] : cases) {
        const TileArea channel = cross(kind, static_cast<int>(pieces.size()));
        EXPECT_EQ(along(channel, &Tile::indexBridge), pieces);
        // The tile south of the water was never tapped: the bridge brings its own landing and
        // joins it.
        const Tile& landing = city.buildings[channel.high.moved(0, 1)];
        EXPECT_TRUE(carries(landing, kind) && !isLonePiece(landing, kind));
    }
}

// A single tile of road on water is simply a plain piece, with neither landing nor notice. The
// refused cases also keep the tapped tile, but say so. A width of 161 fills rows 40 to 200.
TEST_F(Laying, ARefusedBridgeLeavesAPlainPieceOnTheWater) {
    cross(NetworkKind::road, 1);
    EXPECT_TRUE(tile(50, 40).isRoad && !tile(50, 41).isRoad && notices.texts.empty());
    for (auto [kind, width] :
         {std::pair{NetworkKind::railway, 1}, {NetworkKind::road, 161}, {NetworkKind::monorail, 161}}) {
        cross(kind, width);
        EXPECT_TRUE(carries(tile(50, 40), kind) && tile(50, 40).indexBridge == 0);
        EXPECT_THAT(notices.texts, ElementsAre("can't build a bridge here"));
    }
}

TEST_F(Laying, ABridgeIsJoinedOnlyAtItsEndsAndGoesAsAWhole) {
    const TileArea channel = cross(NetworkKind::road, 5);
    // Beside the middle of a bridge a road stays alone, because the sides of a bridge do not join.
    editor.toggle(NetworkKind::road, {51, 42});
    EXPECT_EQ(tile(51, 42).indexRoad, road::lone);

    editor.toggle(NetworkKind::road, {50, 42});
    EXPECT_THAT(along(channel, &Tile::indexBridge), Each(0));
    EXPECT_FALSE(tile(50, 45).isRoad) << "this landing served only the bridge";
    // The road north of the water is left as a dead end that joins only its northern neighbour.
    EXPECT_EQ(tile(50, 39).indexRoad, road::endNorth);
}

// The road's own tiles mark where its bridge ends: a monorail's pillars in line beyond it stay standing.
TEST_F(Laying, ARoadBridgeGoesWithoutTheBridgeOfAnotherNetworkInLineWithIt) {
    const TileArea channel = cross(NetworkKind::road, 4);
    // Removing the landing makes room for water right up to the road bridge, so that the monorail
    // tapped from the south ends in line with it.
    editor.toggle(NetworkKind::road, {50, 44});
    flood({{50, 44}, {50, 45}});
    lay(NetworkKind::monorail, {{50, 46}, {50, 47}});
    editor.toggle(NetworkKind::monorail, {50, 45});
    // The test means nothing unless the second bridge was really built, so it stops here
    // otherwise.
    ASSERT_THAT(along({{50, 44}, {50, 45}}, &Tile::indexBridge), Each(bridge::flat));

    editor.toggle(NetworkKind::road, {50, 41});
    EXPECT_THAT(along(channel, &Tile::indexBridge), Each(bridge::none));
    EXPECT_THAT(along({{50, 44}, {50, 45}}, &Tile::indexBridge), Each(bridge::flat));
}

TEST_F(Laying, AMonorailRidesOnARoadBridgeButCannotCrossOne) {
    const TileArea channel = cross(NetworkKind::road, 4);
    lay(NetworkKind::monorail, {{50, 39}, {50, 40}});
    // The monorail's flag is isRailway; the railway network keeps its pieces in other fields, such
    // as indexTrack.
    EXPECT_THAT(along(channel, &Tile::isRailway), Each(true));
    editor.toggle(NetworkKind::monorail, {50, 41});
    // Taking the monorail off again leaves the road's segment of four untouched.
    EXPECT_THAT(along(channel, &Tile::indexBridge), ElementsAre(11, 10, 9, 8));

    // This line comes from the west and would have to pass through the road bridge at (50, 41).
    lay(NetworkKind::monorail, {{44, 41}, {45, 41}});
    EXPECT_THAT(notices.texts, ElementsAre("can't build a bridge here"));

    lay(NetworkKind::monorail, {{50, 39}, {50, 40}});
    // The bridge belongs to the road, so it goes with the road even while a monorail rides on it.
    editor.toggle(NetworkKind::road, {50, 41});
    EXPECT_THAT(along(channel, &Tile::indexBridge), Each(bridge::none));
}

TEST_F(Laying, PlainPiecesKeepOrClearTheFieldsTheirNetworkOwns) {
    // A path laid on a monorail's pillars takes a plain piece with no bridge part of its own.
    cross(NetworkKind::monorail, 3);
    editor.toggle(NetworkKind::path, {50, 41});
    EXPECT_TRUE(tile(50, 41).isPath);
    EXPECT_EQ(tile(50, 41).indexBridge, bridge::none);
    EXPECT_EQ(tile(50, 40).indexBridge, bridge::flat);

    // Taking a plain monorail piece away leaves its mirror.
    lay(NetworkKind::monorail, {{60, 60}, {62, 60}});
    // Mirror 1 marks a line that runs west to east.
    ASSERT_EQ(tile(61, 60).mirrorRailway, 1);
    editor.toggle(NetworkKind::monorail, {61, 60});
    EXPECT_FALSE(tile(61, 60).isRailway);
    EXPECT_EQ(tile(61, 60).mirrorRailway, 1);
}

TEST_F(Laying, CancellingPutsBackEveryTileAndTree) {
    flood({{45, 40}, {55, 44}});
    lay(NetworkKind::railway, {{50, 37}, {50, 39}});
    // The tree stands exactly where the railway bridge needs its landing.
    put("t109", {50, 45});
    const Grid<Tile> before = city.buildings;

    // The session begins after the setup, so cancelling returns to this state and not to bare
    // land.
    cache.begin({.network = NetworkKind::railway});
    editor.toggle(NetworkKind::railway, {50, 40});
    // A removal joins the bridge in the same session, so cancelling has to undo both kinds of
    // change.
    editor.toggle(NetworkKind::railway, {50, 38});
    EXPECT_EQ(tile(50, 45).building, nullptr);
    cache.redrawFromCache();
    EXPECT_TRUE(city.buildings == before);
}

TEST_F(Laying, ATreeComesBackWhenTheRoadOverItIsTakenAwayAgain) {
    put("t109", {50, 50});
    editor.toggle(NetworkKind::road, {50, 50});
    editor.toggle(NetworkKind::road, {50, 50});
    EXPECT_EQ(tile(50, 50).buildingId(), "t109");

    // With givesTreesBack off the tree is gone for good. The second call changes nothing, since
    // the tile is water already, and reports that.
    cache.begin({.network = NetworkKind::water, .givesTreesBack = false});
    EXPECT_TRUE(editor.addWater({50, 50}));
    EXPECT_FALSE(editor.addWater({50, 50}));
    EXPECT_EQ(tile(50, 50).building, nullptr);
}

TEST_F(Laying, ACornerTreeStaysOnlyWhileItsCornerDoes) {
    lay(NetworkKind::path, {{50, 50}, {53, 50}});
    lay(NetworkKind::path, {{50, 51}, {50, 52}});
    put("t105", {50, 50});
    cache.begin({.network = NetworkKind::path});
    // This tile touches the path two steps east of the corner, whose own joins stay the same. The
    // later tap at (50, 49) turns the corner into a junction, and the tree has to go.
    editor.toggle(NetworkKind::path, {52, 51});
    EXPECT_EQ(tile(50, 50).buildingId(), "t105");
    editor.toggle(NetworkKind::path, {50, 49});
    EXPECT_EQ(tile(50, 50).building, nullptr);
    cache.redrawFromCache();
    EXPECT_EQ(tile(50, 50).buildingId(), "t105");
    EXPECT_EQ(tile(50, 50).indexPath, line::southEast);
}

TEST_F(Laying, ConfirmingGivesABridgeItsApproachAndCarriesDirtOntoIt) {
    const TileArea channel = cross(NetworkKind::road, 4, Surface::dirt);
    EXPECT_THAT(along(channel, &Tile::isDirtRoad), Each(true));
    // Takes the automatic landing away, leaving a gap of one tile between the dirt bridge and the
    // paved road laid next.
    editor.toggle(NetworkKind::road, {50, 44});
    lay(NetworkKind::road, {{50, 45}, {50, 47}});

    put("r1", {50, 44});
    checkRoads(city, cache);
    // A house in the gap is not removed to make an approach, whereas the ordinary tree below is.
    EXPECT_FALSE(tile(50, 44).isRoad);

    put("t109", {50, 44});
    checkRoads(city, cache);
    EXPECT_THAT(along({{50, 44}, {50, 46}}, &Tile::indexRoad), Each(road::straightY));
    // The new approach takes the bridge's dirt, while the paved tiles beyond it keep their
    // surface. The change therefore falls at its southern side.
    EXPECT_THAT(along({{50, 44}, {50, 46}}, &Tile::isDirtRoad), ElementsAre(true, false, false));
    EXPECT_EQ(pavedSide(city.buildings, {50, 44}), Direction::south);
    EXPECT_EQ(tile(50, 44).building, nullptr);
}

TEST_F(Laying, EveryNetworksBridgeGetsItsApproachOnceTheShoreIsFree) {
    for (NetworkKind kind :
         {NetworkKind::road, NetworkKind::path, NetworkKind::monorail, NetworkKind::railway}) {
        const TilePos shore = cross(kind, 3).high.moved(0, 1);
        editor.toggle(kind, shore);
        put(invent({.name = "t900", .gold = 1}), shore);
        checkNetwork(city, cache, kind);
        EXPECT_FALSE(carries(city.buildings[shore], kind)) << "a tree bought with gold stays";

        removeBuilding(city, shore);
        rebuildBuildings(city);
        checkNetwork(city, cache, kind);
        EXPECT_TRUE(carries(city.buildings[shore], kind) && !isLonePiece(city.buildings[shore], kind));
        // One tile is added and no more: nothing beside the bridge and nothing beyond the shore.
        EXPECT_FALSE(carries(tile(49, 41), kind) || carries(city.buildings[shore.moved(0, 1)], kind));
    }
}

TEST_F(Laying, OnlyPlainRoadsTakeDecoration) {
    cross(NetworkKind::road, 4);
    // Laying the channel filled the cache and played sounds, so both start again from nothing.
    cache.clear();
    notices.sounds = 0;
    editor.upgradeRoad({50, 41}, 7);
    editor.upgradeRoad({50, 38}, 7, false);
    // Neither the bridge nor the call with false leaves a move behind, although one sound is heard
    // across the two.
    EXPECT_TRUE(cache.uiMoves().empty());
    EXPECT_EQ(notices.sounds, 1);

    editor.upgradeRoad({50, 38}, 7);
    EXPECT_EQ(tile(50, 38).roadLevel, 7);
    editor.upgradeRoad({50, 38}, 0);
    EXPECT_EQ(tile(50, 38).roadLevel, 0);
}

} // namespace
} // namespace plotmere
