/*
 * Checks where a building may stand, both as it is and mirrored, and where the nearest free place
 * for one is found. The first test lays out a single map with each kind of ground and asks about
 * many placements without carrying any out, so its cases do not affect one another. The others
 * cover a building that is already on the map and the search around a tile.
 */
#include "city/grid/placement.hpp"
#include "city/map_fixture.hpp"

namespace plotmere {
namespace {

using Placing = MapTest;

// The layout gives each network a straight stretch and a corner or junction, because several
// buildings accept one and refuse the other. Orientation matters on straight stretches: m2 fits
// the north-south monorail plain and the west-east one mirrored, and neither way at their corner.
TEST_F(Placing, EachKindOfBuildingKeepsToItsGround) {
    lay(NetworkKind::road, {{10, 10}, {10, 16}});
    lay(NetworkKind::road, {{11, 14}, {15, 14}});
    lay(NetworkKind::path, {{20, 10}, {20, 14}});
    lay(NetworkKind::path, {{21, 10}, {22, 10}});
    lay(NetworkKind::monorail, {{30, 10}, {30, 14}});
    lay(NetworkKind::monorail, {{31, 10}, {34, 10}});
    lay(NetworkKind::railway, {{40, 10}, {40, 14}});
    flood({{50, 10}, {52, 12}});
    put("t109", {60, 10});
    put(invent({.name = "t900", .gold = 1}), {60, 12});
    put("r1", {60, 14});
    put("p1", {10, 15});
    // Size 2 with its base at (70, 10) covers (69, 9) to (70, 10). Another such piece may overlap
    // it from (71, 10) but may not share its base, and a house may not stand on any part of it.
    const BuildingSpec& hill = invent({.name = "l900", .size = 2});
    put(hill, {70, 10});

    const struct {
        const BuildingSpec& building;
        TilePos base;
        bool plain;
        bool mirrored;
    } cases[] = {
        {row("r1"), {1, 1}, true, true},
        {row("r1"), {0, 5}, false, false},
        {row("p1"), {-900, 900}, false, false},
        {row("m63"), {1, 5}, false, false},
        {row("m63"), {11, 11}, false, false},
        // Trees.
        {row("r1"), {60, 10}, true, true},
        {row("r1"), {60, 12}, false, false},
        {row("t110"), {60, 10}, false, false},
        {row("t205"), {20, 10}, true, true},
        {row("t106"), {20, 10}, false, false},
        {row("t105"), {30, 10}, true, true},
        {row("t105"), {40, 12}, false, false},
        // Landscape pieces.
        {hill, {71, 10}, true, true},
        {hill, {70, 10}, false, false},
        {hill, {61, 14}, false, false},
        {row("r1"), {69, 9}, false, false},
        // Water.
        {row("r1"), {51, 11}, false, false},
        {row("d20"), {51, 11}, true, true},
        {row("m5"), {51, 11}, true, true},
        {row("m5"), {53, 11}, false, false},
        {row("u21"), {53, 13}, true, true},
        {row("u21"), {54, 13}, false, false},
        // Monorail stations.
        {row("m2"), {80, 80}, true, true},
        {row("m2"), {30, 12}, true, false},
        {row("m2"), {32, 10}, false, true},
        {row("m2"), {30, 10}, false, false},
        {row("m4"), {31, 13}, true, false},
        // On roads, paths and railways.
        {row("p3"), {10, 10}, true, false},
        {row("p4"), {13, 14}, true, false},
        {row("p3"), {10, 14}, false, false},
        {row("p5"), {10, 14}, true, false},
        {row("p5"), {13, 14}, false, true},
        {row("p6"), {10, 12}, false, true},
        {row("p5"), {10, 15}, false, false},
        {row("p5"), {80, 80}, false, false},
        {row("d183"), {20, 12}, true, false},
        {row("d182"), {21, 10}, true, false},
        {row("d183"), {20, 10}, false, false},
        {row("d185"), {40, 12}, true, false},
        {row("d184"), {13, 14}, true, false},
    };
    for (const auto& each : cases) {
        // Names the building and tile in a failure, which the loop would otherwise hide.
        SCOPED_TRACE(each.building.name + " at " + testing::PrintToString(each.base));
        EXPECT_EQ(canPlace(city, {each.building, false}, each.base), each.plain);
        EXPECT_EQ(canPlace(city, {each.building, true}, each.base), each.mirrored);
    }
}

TEST_F(Placing, AMovedBuildingIsNotInItsOwnWayButMustStillFitWhenFlipped) {
    put("m63", {50, 50});
    EXPECT_FALSE(canPlace(city, {row("m63")}, {51, 50}));
    // The third field tells where the building stands now. Its old and new footprints overlap, so
    // without that field it would block itself.
    EXPECT_TRUE(canPlace(city, {row("m63"), false, TilePos{50, 50}}, {51, 50}));

    lay(NetworkKind::road, {{10, 10}, {10, 14}});
    put("p5", {10, 12});
    EXPECT_TRUE(canPlace(city, {row("p5"), false, TilePos{10, 12}}, {10, 12}));
    // Standing there already does not excuse the flip: p5 needs a west-east road when mirrored,
    // and this one runs north to south.
    EXPECT_FALSE(canPlace(city, {row("p5"), true, TilePos{10, 12}}, {10, 12}));
}

TEST_F(Placing, TheFreeTileIsBesideOrElseInTheNearestRing) {
    const Placement house{row("r1")};
    // The tile asked about is itself empty, yet the answer is a neighbour.
    EXPECT_EQ(getFreeTile(city, house, {50, 50}), (TilePos{51, 50}));
    for (TilePos at : {TilePos{51, 50}, {49, 50}, {50, 51}, {50, 49}, {49, 49}})
        put("r1", at);
    EXPECT_EQ(getFreeTile(city, house, {50, 50}), (TilePos{49, 51}));
    // m5 needs water and the map has none, so the search ends empty-handed.
    EXPECT_EQ(getFreeTile(city, {row("m5")}, {50, 50}), std::nullopt);
}

} // namespace
} // namespace plotmere
