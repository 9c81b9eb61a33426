/*
 * Checks what the editing tools may do and what they leave behind: how far a line reaches, where a
 * tap is accepted, and how water, textures, upgrades, the bulldozer and forests change the map.
 * Tests lay out a small scene, apply a tool and read flags or pieces along a row of tiles, so that
 * a change to a neighbour shows as well as one to the target. Many edits go through the shared
 * cache, whose recorded moves let a test count them or take them back.
 */
#include "city/map_fixture.hpp"
#include "city/networks/overpass_tool.hpp"
#include "city/networks/tunnel_tool.hpp"
#include "engine/core/random.hpp"
#include "scene/editing/rules/bulldozing.hpp"
#include "scene/editing/rules/forest.hpp"
#include "scene/editing/rules/ground_edits.hpp"
#include "scene/editing/rules/reach.hpp"

namespace plotmere {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum NetworkKind;

class ToolRules : public MapTest {
protected:
    /// The distances in one direction; 0 for water that is only crossed.
    std::vector<int> reach(NetworkKind kind, TilePos origin, Direction heading) const {
        std::vector<int> distances;
        for (const ReachMark& mark : reachFrom(city, kind, origin))
            if (mark.arrow == heading)
                distances.push_back(mark.isTarget ? mark.distance : 0);
        return distances;
    }

    // Takes the tool as a temporary, for one complete use. The tool must accept both ends before
    // confirm is called.
    void span(SpanTool&& tool, TilePos from, TilePos to) {
        tool.tap(from);
        tool.tap(to);
        ASSERT_TRUE(tool.preview().canConfirm);
        tool.confirm();
    }

    int clear(TileArea area) { return bulldoze(city, cache, markForBulldozing(city, area), area); }
};

TEST_F(ToolRules, ALineReachesAcrossRiversAndNetworksButNotThroughBuildings) {
    flood({{11, 10}, {13, 10}});
    lay(railway, {{15, 9}, {15, 11}});
    put("r1", {17, 10});
    // Three tiles of water give zeros, then 14, 15 and 16 are 4, 5 and 6 away. The railway on 15
    // is crossed, and the house on 17 ends the line.
    EXPECT_THAT(reach(road, {10, 10}, Direction::east), ElementsAre(0, 0, 0, 4, 5, 6));
    // A subway passes beneath all of it, as far as the map's edge: 200 - 10 = 190 tiles.
    EXPECT_THAT(reach(subway, {10, 10}, Direction::east), SizeIs(190));

    put("r1", {14, 10});
    // With no tile to land on, the water is not offered either.
    EXPECT_THAT(reach(road, {10, 10}, Direction::east), IsEmpty()) << "the far bank is built on";
    flood({{1, 10}, {8, 10}});
    // The water runs to the edge of the map, so just the tile on 9 is left.
    EXPECT_THAT(reach(road, {10, 10}, Direction::west), ElementsAre(1)) << "there is no far bank";
}

TEST_F(ToolRules, AMonorailLeavesAndPassesAStationAlongItsPlatformOnly) {
    put("m2", {10, 10});
    // From y = 9 to y = 1 there are 9 tiles; the start on y = 12 has 11, the station among them.
    EXPECT_THAT(reach(monorail, {10, 10}, Direction::north), SizeIs(9));
    EXPECT_THAT(reach(monorail, {10, 10}, Direction::west), IsEmpty());
    EXPECT_THAT(reach(monorail, {10, 12}, Direction::north), SizeIs(11));
    // Only the tile on 11 is free, as the station's side stops the line.
    EXPECT_THAT(reach(monorail, {12, 10}, Direction::west), SizeIs(1));
}

TEST_F(ToolRules, TapsAreRefusedOnBuildingsAndOnTheBridgesOfOthers) {
    flood({{11, 10}, {13, 10}});
    lay(road, {{10, 10}, {11, 10}});
    put("r1", {20, 20});
    put("m2", {21, 20});
    put("t109", {22, 20});
    put("m30", {30, 20});
    const auto admitted = [&](TilePos at) {
        // Kinds are collected in the order of this loop, which the expected lists have to follow.
        std::vector<NetworkKind> kinds;
        for (NetworkKind kind : {road, path, monorail, railway, subway})
            if (mayTap(city, kind, at))
                kinds.push_back(kind);
        return kinds;
    };
    EXPECT_THAT(admitted({12, 10}), ElementsAre(road, monorail, subway));
    EXPECT_THAT(admitted({20, 20}), ElementsAre(subway));
    EXPECT_THAT(admitted({21, 20}), ElementsAre(monorail, subway));
    EXPECT_THAT(admitted({22, 20}), SizeIs(5));
    EXPECT_THAT(admitted({30, 20}), IsEmpty());
}

TEST_F(ToolRules, AWaterBlockSparesTreesThatASingleTapFloods) {
    put("t109", {10, 10});
    put("t109", {11, 10});
    lay(path, {{12, 10}, {12, 10}});
    cache.begin({.network = water, .givesTreesBack = false});
    const Grid<Tile> before = city.buildings;

    // The path blocks the tap, and the empty result tells this apart from a tap that dries a tile.
    EXPECT_EQ(toggleWater(city, editor, {12, 10}), std::nullopt);
    EXPECT_EQ(toggleWater(city, editor, {10, 10}), true);
    setWater(city, editor, {{10, 10}, {13, 11}}, true);
    // The first tile was flooded by the tap. The block then spares the tree on 11 and the path on
    // 12 and floods 13.
    EXPECT_THAT(along({{10, 10}, {13, 10}}, &Tile::isWater), ElementsAre(1, 0, 0, 1));
    // Takes back the tap and the block together, the felled tree included.
    cache.redrawFromCache();
    EXPECT_TRUE(city.buildings == before);

    // Both ends count: 32 * 33 = 1056 changes are allowed, while 33 * 33 = 1089 are too many.
    EXPECT_FALSE(Block({10, 10}, {41, 42}).exceeds(maxBlockChanges));
    EXPECT_TRUE(Block({10, 10}, {42, 42}).exceeds(maxBlockChanges));
    EXPECT_FALSE(Block({1, 1}, {1, 200}).exceeds(maxBlockChanges));
}

TEST_F(ToolRules, ASecondTapOfATextureBringsBackTheOneItReplaced) {
    // The ground has this texture already, so no move is recorded.
    toggleTexture(city, cache, {5, 5}, 0);
    EXPECT_THAT(cache.uiMoves(), IsEmpty());
    tile(5, 5).groundType = 7;
    toggleTexture(city, cache, {5, 5}, 12);
    EXPECT_EQ(tile(5, 5).groundType, 12);
    // The texture to return to, 7, comes from the move that the first tap left in the cache.
    toggleTexture(city, cache, {5, 5}, 12);
    EXPECT_EQ(tile(5, 5).groundType, 7);
}

TEST_F(ToolRules, UpgradesRunThroughCrossingsAndStopAtCornersAndBridges) {
    flood({{16, 10}, {18, 10}});
    lay(road, {{10, 10}, {20, 10}});
    lay(road, {{10, 11}, {10, 12}});
    lay(road, {{14, 8}, {14, 12}});
    const TileArea street{{10, 10}, {20, 10}};

    UpgradeBrush{city, editor, 3}.toggleRunsFrom({12, 10});
    // The run goes from the corner on 10 through the crossing on 14 to the bank on 15. The bridge
    // on 16 to 18 ends it, so 19 and 20 stay as they were, and so do the side roads.
    EXPECT_THAT(along(street, &Tile::roadLevel), ElementsAre(3, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0));
    EXPECT_EQ(tile(10, 11).roadLevel + tile(14, 9).roadLevel, 0);

    UpgradeBrush{city, editor, 5}.applyToAll(false);
    // Without overwriting, just the plain tiles on 19 and 20 take level 5; the bridge takes none.
    EXPECT_THAT(along(street, &Tile::roadLevel), ElementsAre(3, 3, 3, 3, 3, 3, 0, 0, 0, 5, 5));
    // The same level a second time removes it from the run.
    UpgradeBrush{city, editor, 3}.toggleRunsFrom({12, 10});
    EXPECT_THAT(along(street, &Tile::roadLevel), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 5));

    UpgradeBrush{.city = city, .editor = editor, .kind = 9, .roads = false}.applyToAll(true);
    // A brush that is not for roads leaves their levels alone.
    EXPECT_EQ(tile(20, 10).roadLevel, 5);
    // Level 0 clears upgraded tiles even without the flag to overwrite.
    UpgradeBrush{city, editor, 0}.applyToAll(false);
    EXPECT_THAT(along(wholeMap, &Tile::roadLevel), Each(0));
}

TEST_F(ToolRules, TheBulldozerTakesWholeBridgesAndLeavesBuildingsAndNoStrayPiece) {
    flood({{11, 10}, {14, 10}});
    lay(road, {{8, 10}, {15, 10}});
    put("t109", {11, 11});
    put("r1", {11, 12});
    lay(path, {{10, 9}, {10, 9}});
    lay(monorail, {{12, 13}, {12, 13}});
    // The rectangle touches one tile of the bridge, on x = 11, and one each of a tree and a house.
    EXPECT_EQ(clear({{11, 10}, {11, 12}}), 1);
    EXPECT_FALSE(tile(10, 9).isPath) << "a lone piece of another network beside the border goes too";
    EXPECT_FALSE(tile(12, 13).isRailway);
    // The whole bridge from 11 to 14 goes, and with it the single road tile on the far bank. The
    // three tiles on the near bank remain, and the last of them becomes an end.
    EXPECT_THAT(along({{8, 10}, {15, 10}}, &Tile::isRoad), ElementsAre(1, 1, 1, 0, 0, 0, 0, 0));
    EXPECT_EQ(tile(10, 10).indexRoad, road::endWest);
    EXPECT_EQ(tile(11, 11).buildingId(), "");
    EXPECT_EQ(tile(11, 12).buildingId(), "r1");
}

TEST_F(ToolRules, TheBulldozerKeepsTheTunnelOrOverpassThatCrosses) {
    span(TunnelTool(city, cache, notices, road), {10, 20}, {20, 20});
    span(TunnelTool(city, cache, notices, road), {15, 15}, {15, 25});
    // Covers the mouth on {10, 20}, which only a clearing of that very tile removes.
    clear({{9, 19}, {11, 21}});
    EXPECT_TRUE(tile(10, 20).isRoad && tile(10, 20).isTunnel) << "a rectangle leaves a mouth alone";
    clear({{10, 20}, {10, 20}});
    // The cleared tunnel is gone over its whole length. On x = 15 the piece of the other one
    // remains, as a plain middle instead of a crossing.
    EXPECT_THAT(along({{10, 20}, {20, 20}}, &Tile::indexTunnel),
                ElementsAre(0, 0, 0, 0, 0, span::middleY, 0, 0, 0, 0, 0));

    span(OverpassTool(city, cache, notices), {50, 60}, {60, 60});
    span(OverpassTool(city, cache, notices), {55, 55}, {55, 65});
    // Two tiles are enough to take the whole overpass, again except where the other one crosses.
    clear({{51, 60}, {52, 60}});
    EXPECT_THAT(along({{50, 60}, {60, 60}}, &Tile::indexOverpass),
                ElementsAre(0, 0, 0, 0, 0, span::middleY, 0, 0, 0, 0, 0));
}

TEST_F(ToolRules, EveryListedTreeIsInTheCatalogue) {
    for (int set = 1; set <= forestTreeSetCount; ++set) {
        EXPECT_TRUE(catalogue.getBuilding(ForestTrees::sampleOf(set))) << set;
        for (int number : ForestTrees::ofSet(set).forestTreesRandom)
            EXPECT_TRUE(catalogue.getBuilding("t" + std::to_string(number))) << number;
    }
    EXPECT_THAT(ForestTrees::ofSet(3).forestTreesRandom, SizeIs(80));
    EXPECT_THAT(ForestTrees::starting().forestTreesRandom, SizeIs(116));
}

TEST_F(ToolRules, AForestFillsFreeTilesAndCornersOnceAndNeverOverwrites) {
    flood({{10, 10}, {12, 12}});
    lay(monorail, {{20, 10}, {21, 10}});
    lay(monorail, {{20, 11}, {20, 11}});
    lay(path, {{24, 10}, {25, 10}});
    lay(path, {{24, 11}, {24, 11}});
    put("r1", {24, 10});
    cache.begin({.givesTreesBack = false});
    // A fixed seed makes the random choice of trees repeatable.
    engine::Random chance{1};
    const ForestTrees trees = ForestTrees::ofSet(7);
    const Forester forester{city, cache, chance, trees};

    forester.plantForest({{10, 10}, {25, 12}});
    const double cost = forestCost(city, cache);
    // The second planting finds nothing left to fill, so the cost must not grow.
    forester.plantForest({{10, 10}, {25, 12}});
    EXPECT_EQ(forestCost(city, cache), cost);
    // The area has 16 * 3 = 48 tiles. The lake has 9, of which its four corners are planted and 5
    // are not; the monorail's corner is planted but not its other 2 tiles; the path, with a house
    // on its corner, keeps all 3. That leaves 38 moves.
    EXPECT_THAT(cache.uiMoves(), SizeIs(48 - 5 - 2 - 3));

    // A new choice of trees must keep to the corners: those of the lake and the monorail still
    // hold the trees that fit them.
    forester.regenerate();
    EXPECT_EQ(tile(10, 10).buildingId(), "t101");
    EXPECT_EQ(tile(10, 12).buildingId(), "t104");
    EXPECT_EQ(tile(11, 11).buildingId(), "");
    EXPECT_EQ(tile(20, 10).buildingId(), "t101");
    EXPECT_EQ(tile(24, 10).buildingId(), "r1");
}

} // namespace
} // namespace plotmere
