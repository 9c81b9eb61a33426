/*
 * Checks the rules that turn a tile's data into what is drawn: the look of a road, the picture of
 * a bridge, the spots for trees and the level of a heat bar. They are plain functions, so no
 * screen or catalogue is needed; tiles are filled by hand and the results compared as values. The
 * road rules run from a table, whose rows each arrange a tile and its four neighbours on fresh
 * ground.
 */
#include "city/networks/pieces.hpp"
#include "frame/core/building_spec.hpp"
#include "render/caches/props_buffer.hpp"
#include "render/tiles/heat_map.hpp"
#include "render/tiles/piece_frames.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace plotmere {
namespace {

constexpr TilePos here{50, 50};

// Holds references, so an arrangement changes the grid itself although it receives this struct by
// value.
struct Crossroads {
    Tile &tile, &north, &south, &west, &east;
};

TEST(RoadLook, FollowsTheTileAndItsNeighbours) {
    const BuildingSpec busStop{.name = "p5"};
    const BuildingSpec gantry{.name = "other", .canPlaceOnRoadRail = true};
    // A row names the case, gives the road piece, changes the tiles and states the look expected.
    // Values left out of a look keep their defaults. The last number is 15 for a plain straight
    // and loses a bit for a side that is taken: a monorail going on to the north leaves 15 - 1 =
    // 14, an avenue to the west 15 - 8 = 7.
    const struct {
        const char* what;
        Piece piece;
        std::function<void(Crossroads)> arrange;
        RoadLook look;
    } cases[]{
        {"a straight", 13, [](auto) {}, {13, false, 13, 15}},
        {"a road without a piece", 0, [](auto) {}, {16, false, 16, 15}},
        {"a crossroads", 15, [](auto) {}, {15, true}},
        {"a crossroads under an overpass", 15, [](auto c) { c.tile.isOverpass = true; }, {15}},
        {"a bus stop", 13, [&](auto c) { c.tile.building = &busStop; }, {13, false, 33, 11}},
        {"a mirrored bus stop",
         14,
         [&](auto c) { c.tile.building = &busStop, c.tile.mirrorBuilding = true; },
         {14, false, 35, 14}},
        {"a building across the road", 14, [&](auto c) { c.tile.building = &gantry; }, {14}},
        {"an avenue's lane",
         13,
         [](auto c) { c.tile.isAvenue = c.west.isAvenue = true; },
         {13, false, 34, 7}},
        {"a bend into an avenue", 5, [](auto c) { c.north.isAvenue = true; }, {5, false, {}, 15}},
        {"a T whose back the monorail crosses",
         10,
         [](auto c) { c.tile.isRailway = c.north.isRailway = true; },
         {10, false, {}, 14}},
        {"a monorail that ends above it", 10, [](auto c) { c.tile.isRailway = true; }, {10, false, 10, 15}},
        {"dirt",
         13,
         [](auto c) { c.tile.isDirtRoad = c.north.isDirtRoad = c.south.isDirtRoad = true; },
         {45, false, {}, 15}},
        {"dirt ending south",
         13,
         [](auto c) { c.tile.isDirtRoad = c.north.isDirtRoad = true; },
         {50, false, {}, 15}},
        {"dirt ending east",
         14,
         [](auto c) { c.tile.isDirtRoad = c.west.isDirtRoad = true; },
         {53, false, {}, 15}},
        {"a tunnel's mouth", 23, [](auto c) { c.tile.isTunnel = true, c.tile.indexTunnel = 6; }, {13}},
        {"a dirt mouth entered by a paved road",
         23,
         [](auto c) {
             // A mouth is drawn as a straight: piece 23 gives 13 when paved. This dirt one gives
             // 50, the same frame as the straight whose dirt ends south.
             c.tile.isTunnel = c.tile.isDirtRoad = c.north.isDirtRoad = true, c.tile.indexTunnel = 6;
         },
         {50}},
        {"a mouth entered by dirt",
         24,
         [](auto c) { c.tile.isTunnel = c.west.isDirtRoad = true, c.tile.indexTunnel = 1; },
         {46}},
    };
    Grid<Tile> tiles;
    for (const auto& [what, piece, arrange, look] : cases) {
        // Clears the tile and all that surrounds it, so that nothing from the row before leaks
        // into this one.
        for (TilePos at : tilesAround(here, 1))
            tiles[at] = {};
        tiles[here].isRoad = true;
        tiles[here].indexRoad = piece;
        // The order must match the fields of Crossroads: north is one less in y, west one less in
        // x.
        arrange({tiles[here], tiles[here.moved(0, -1)], tiles[here.moved(0, 1)], tiles[here.moved(-1, 0)],
                 tiles[here.moved(1, 0)]});
        EXPECT_EQ(roadLook(tiles, here), look) << what;
    }
}

TEST(BridgePicture, StandsOnlyOverDecorativeSpans) {
    const auto frameOf = [](TileNetworks networks) {
        Tile tile;
        tile.networks() = networks;
        // A tile without a bridge picture yields an empty frame name, which is what the checks for
        // "" rely on.
        return bridgePictureOf(tile).value_or(BridgePicture{}).frame;
    };
    EXPECT_EQ(frameOf({.isRoad = true, .indexBridge = 12}), "r12");
    EXPECT_EQ(frameOf({.isTrack = true, .indexBridge = 41}), "r41");
    // The letter follows the network and the number its span. Span 2 has a picture for a path but
    // none for a road, and dirt takes away the one that a paved road has on span 12.
    EXPECT_EQ(frameOf({.isPath = true, .indexBridge = 2}), "p2");
    EXPECT_EQ(frameOf({.isRoad = true, .indexBridge = 2}), "");
    EXPECT_EQ(frameOf({.isRoad = true, .isDirtRoad = true, .indexBridge = 12}), "");
    EXPECT_EQ(frameOf({.isTrack = true, .indexBridge = -1}), "");
}

TEST(RoadsideProps, TreesKeepToFreeSides) {
    EXPECT_EQ(treeSpots({.piece = 13, .level = 1, .isRoad = true}).size(), 4);
    // A crossing takes two of the four spots on a straight.
    EXPECT_EQ(treeSpots({.piece = 13, .level = 1, .isRoad = true, .hasCrossing = true}).size(), 2);
    EXPECT_EQ(treeSpots({.piece = 15, .level = 1, .isRoad = true}).size(), 0);
    EXPECT_EQ(treeSpots({.piece = 9, .level = 1, .freeSides = 0}).size(), 2)
        << "a path's corners need no side";
    // One free side gives the corner two spots more than it has without any.
    EXPECT_EQ(treeSpots({.piece = 9, .level = 1, .freeSides = 4}).size(), 4);
}

TEST(HeatBar, RisesByTenths) {
    // The sign is dropped and the value goes to a neighbouring tenth: -0.35 gives 4 and 0.95 gives
    // 10. At 0.05 there is a bar of level 0, at 0.01 there is none, which value_or turns into -1.
    for (const auto& [value, level] :
         {std::pair{0.01, -1}, {0.05, 0}, {0.1, 1}, {-0.35, 4}, {0.9, 9}, {0.95, 10}})
        EXPECT_EQ(heatBarLevel(value).value_or(-1), level) << value;
}

} // namespace
} // namespace plotmere
