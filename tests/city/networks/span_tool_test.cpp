/*
 * Works the tunnel and overpass tools as a player would: a first tap picks a start, a second an
 * end, and confirming builds. A tap on a finished run picks it instead, and confirming then
 * removes it. After each tap the tool's preview holds the marks, colour and pop-up, and the map
 * already shows the unconfirmed pieces. These changes go through the shared edit cache, which is
 * why tests clear it after preparing the land.
 */
#include "city/map_fixture.hpp"
#include "city/networks/overpass_tool.hpp"
#include "city/networks/tunnel_tool.hpp"

namespace plotmere {
namespace {

using testing::Each;
using testing::ElementsAre;

// The numbers on the first marks in one direction.
std::vector<int> marksTowards(const SpanTool& tool, Direction heading, std::size_t most = 200) {
    std::vector<int> numbers;
    for (const SpanMark& mark : tool.preview().marks)
        if (mark.arrow == heading && numbers.size() < most)
            numbers.push_back(mark.number);
    return numbers;
}

class Tunnels : public MapTest {
protected:
    // With a single tap on an existing run this removes it; with a start and an end it builds one.
    void tapAndConfirm(std::initializer_list<TilePos> taps) {
        for (TilePos at : taps)
            tool.addTunnel(at);
        tool.confirm();
    }

    TunnelTool tool{city, cache, notices, NetworkKind::road};
};

TEST_F(Tunnels, EndsAreOfferedPastObstaclesUpToTheNextMouth) {
    tapAndConfirm({{58, 50}, {58, 55}});
    flood({{53, 50}, {53, 50}});
    put("r1", {55, 50});
    tool.addTunnel({50, 50});
    // Marks count steps from the start, so the ends are at 51, 54 and 56. Water at 53 and the
    // house at 55 are passed underneath. 52 would open onto the water and 57 into the mouth at 58,
    // where the search stops.
    EXPECT_THAT(marksTowards(tool, Direction::east), ElementsAre(1, 4, 6));
    // The farthest western end is column 2, which leaves column 1 for its landing.
    EXPECT_EQ(marksTowards(tool, Direction::west).back(), 48);
    EXPECT_EQ(tool.preview().popUp, std::nullopt);

    tool.cancel();
    tool.addTunnel({50, 1});
    // A mouth at row 1 that leads south would need its landing in row 0, off the map.
    EXPECT_TRUE(marksTowards(tool, Direction::south).empty());
}

TEST_F(Tunnels, ATunnelHasTwoMouthsWithALandingEach) {
    put("r1", {52, 50});
    // The second tap lies off the line. It is four columns and three rows away, so the tunnel
    // follows the longer way and ends at (50, 50).
    tapAndConfirm({{54, 50}, {50, 53}});
    const TileArea run{{49, 50}, {55, 50}};
    EXPECT_THAT(along(run, &Tile::indexTunnel), ElementsAre(0, 1, 2, 2, 2, 3, 0));
    // The landings at both ends join their mouths, 24 and 26. The tiles between carry no road, so
    // the house above them can stay.
    EXPECT_THAT(along(run, &Tile::indexRoad), ElementsAre(2, 24, 0, 0, 0, 26, 4));
    EXPECT_EQ(tile(52, 50).buildingId(), "r1");

    editor.toggle(NetworkKind::road, {50, 51});
    EXPECT_EQ(tile(50, 51).indexRoad, road::lone) << "a mouth is entered from the front only";
}

TEST_F(Tunnels, AnInvalidEndIsShownInRedAndLeavesNoTrace) {
    put("r1", {55, 50});
    put("t109", {50, 50});
    lay(NetworkKind::road, {{49, 48}, {49, 52}});
    const Grid<Tile> before = city.buildings;
    // Forgets the edits made by the setup, so that giving up the tunnel cannot undo the road as
    // well.
    cache.clear();

    tapAndConfirm({{50, 50}, {54, 50}, {55, 50}});
    EXPECT_TRUE(tool.preview().isRed && tool.preview().popUp && !tool.preview().canConfirm);
    EXPECT_THAT(notices.texts, ElementsAre("can't build a tunnel here"));
    // A second tap on the start gives the tunnel up, and the tree and the road's pieces beside the
    // mouth must return.
    tool.addTunnel({50, 50});
    EXPECT_TRUE(city.buildings == before);
    EXPECT_TRUE(tool.preview().marks.empty());
}

TEST_F(Tunnels, ThePopUpStandsAtTheTappedTileAndAChosenTunnelIsNotRed) {
    tool.addTunnel({50, 50});
    tool.addTunnel({54, 52});
    // The end is moved onto the line of the start, while the pop-up stays where the player tapped.
    EXPECT_EQ(tool.preview().line->high, (TilePos{54, 50}));
    EXPECT_EQ(tool.preview().popUp, (TilePos{54, 52}));
    tool.confirm();

    tool.addTunnel({52, 50});
    EXPECT_TRUE(tool.preview().canConfirm);
    EXPECT_FALSE(tool.preview().isRed);
    EXPECT_EQ(tool.preview().popUp, (TilePos{52, 50}));
}

TEST_F(Tunnels, RemovingOneOfTwoCrossingTunnelsKeepsTheOther) {
    tapAndConfirm({{48, 50}, {52, 50}});
    tapAndConfirm({{50, 47}, {50, 53}});
    EXPECT_EQ(tile(50, 50).indexTunnel, span::tunnelCrossing);

    tapAndConfirm({{50, 50}});
    // The crossing turns back into an ordinary middle piece of the west-east tunnel, and the
    // landings at rows 46 and 54 go with the removed one.
    EXPECT_THAT(along({{50, 47}, {50, 53}}, &Tile::indexTunnel), ElementsAre(0, 0, 0, 2, 0, 0, 0));
    EXPECT_THAT(along({{50, 46}, {50, 54}}, &Tile::isRoad), Each(false));
}

TEST_F(Tunnels, AMouthOpensOntoABridgeOrBesideAnotherOnlyWhenTheyLineUp) {
    // Picks the start, asks about the end and cancels, so the questions do not influence one
    // another.
    const auto mayEndAt = [this](TilePos start, TilePos end) {
        tool.addTunnel(start);
        const bool isOffered = tool.isTileHighlighted(end);
        tool.cancel();
        return isOffered;
    };
    flood({{60, 48}, {62, 52}});
    lay(NetworkKind::road, {{63, 50}, {63, 50}});
    lay(NetworkKind::road, {{62, 50}, {62, 50}});
    // Removes the landing that the bridge made, leaving its end open for a mouth.
    editor.toggle(NetworkKind::road, {59, 50});
    cache.clear();
    tapAndConfirm({{70, 70}, {76, 70}});

    EXPECT_TRUE(mayEndAt({50, 50}, {59, 50})) << "straight onto the bridge";
    EXPECT_FALSE(mayEndAt({50, 51}, {59, 51})) << "onto the water beside it";
    EXPECT_FALSE(mayEndAt({59, 40}, {59, 50})) << "across its end";
    EXPECT_TRUE(mayEndAt({64, 71}, {70, 71})) << "parallel to a mouth";
    EXPECT_FALSE(mayEndAt({70, 60}, {70, 69})) << "into the side of a mouth";
}

// A track that ends below the mouth turns to it as soon as the start is chosen, and back when it is given up.
TEST_F(Tunnels, ARailwayStartJoinsTheTrackAtItsMouth) {
    // A second tool on the same map, cache and notices; the fixture's own tool builds roads.
    TunnelTool railway{city, cache, notices, NetworkKind::railway};
    lay(NetworkKind::railway, {{50, 51}, {50, 54}});
    cache.clear();
    const Piece deadEnd = tile(50, 51).indexTrack;

    railway.addTunnel({50, 50});
    EXPECT_EQ(tile(50, 50).indexTrack, road::southMouth);
    EXPECT_EQ(tile(50, 51).indexTrack, road::straightY);
    railway.addTunnel({50, 50});
    EXPECT_EQ(tile(50, 51).indexTrack, deadEnd);
}

class Overpasses : public MapTest {
protected:
    void tapAndConfirm(std::initializer_list<TilePos> taps) {
        for (TilePos at : taps)
            tool.addOverpass(at);
        tool.confirm();
    }

    OverpassTool tool{city, cache, notices};
};

TEST_F(Overpasses, EndsAreOfferedBeyondWaterAndRoadsButNotBeyondABuilding) {
    flood({{53, 50}, {54, 50}});
    flood({{50, 54}, {50, 200}});
    lay(NetworkKind::road, {{56, 49}, {56, 51}});
    editor.toggle(NetworkKind::road, {49, 50});
    put("r1", {58, 50});
    cache.clear();

    tool.addOverpass({50, 50});
    EXPECT_EQ(tile(50, 50).indexOverpass, span::westEnd);
    // An overpass counts its tiles with both ends included, so 3, 6 and 8 are columns 52, 55 and
    // 57. Water and the road are bridged but cannot hold a ramp, and the house at 58 ends the
    // search.
    EXPECT_THAT(marksTowards(tool, Direction::east), ElementsAre(3, 6, 8));
    // From row 54 the water runs on to row 200, so there is no ground for a farther ramp.
    EXPECT_THAT(marksTowards(tool, Direction::south), ElementsAre(3, 4));
}

TEST_F(Overpasses, ARampIsJoinedAtItsFootAndTheRoadBelowRunsOn) {
    lay(NetworkKind::road, {{52, 48}, {52, 52}});
    cache.clear();
    tapAndConfirm({{50, 50}, {54, 50}});
    editor.toggle(NetworkKind::road, {50, 51});
    const TileArea run{{49, 50}, {55, 50}};
    EXPECT_THAT(along(run, &Tile::indexOverpass), ElementsAre(0, 1, 2, 2, 2, 3, 0));
    // Road pieces appear at the two landings and on the road passing below, which keeps its
    // straight 13 at column 52.
    EXPECT_THAT(along(run, &Tile::indexRoad), ElementsAre(2, 0, 0, 13, 0, 0, 4));
    EXPECT_EQ(tile(50, 51).indexRoad, road::lone);

    tapAndConfirm({{51, 50}});
    EXPECT_THAT(along(run, &Tile::isOverpass), Each(false));
    // Removal takes the landings along but spares the road that was there before.
    EXPECT_THAT(along(run, &Tile::indexRoad), ElementsAre(0, 0, 0, 13, 0, 0, 0));
}

TEST_F(Overpasses, AChosenRunIsRed) {
    tapAndConfirm({{50, 50}, {54, 50}});
    tool.addOverpass({52, 50});
    // An existing overpass is shown in red while it can still be confirmed, unlike a chosen
    // tunnel.
    EXPECT_TRUE(tool.preview().canConfirm && tool.preview().isRed);
}

TEST_F(Overpasses, RunsJoinAndCrossAndAreRemovedOneAtATime) {
    const TileArea trunk{{46, 50}, {54, 50}};
    tapAndConfirm({trunk.low, trunk.high});
    // This run ends on the trunk itself, so it gets no landing beyond it. The tile where they meet
    // becomes 8, and the crossing made next becomes 11.
    tapAndConfirm({{48, 55}, {48, 50}});
    tapAndConfirm({{52, 46}, {52, 54}});
    EXPECT_THAT(along(trunk, &Tile::indexOverpass), ElementsAre(1, 2, 8, 2, 2, 2, 11, 2, 3));
    EXPECT_FALSE(tile(48, 49).isRoad);

    // At a crossing the tap could mean either run, so it is refused. At the join it takes the
    // branch, and on a tile of its own it takes that run.
    tapAndConfirm({{52, 50}});
    EXPECT_THAT(notices.texts, ElementsAre("can't build an overpass here"));

    tapAndConfirm({{48, 50}});
    tapAndConfirm({{52, 47}});
    EXPECT_THAT(along(trunk, &Tile::indexOverpass), ElementsAre(1, 2, 2, 2, 2, 2, 2, 2, 3));
    EXPECT_FALSE(tile(48, 51).isOverpass || tile(52, 54).isOverpass);
}

} // namespace
} // namespace plotmere
