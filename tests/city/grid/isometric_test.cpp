/*
 * Checks the conversion between tiles and world points, and the key that orders drawing by depth.
 */
#include "city/grid/isometric.hpp"
#include "city/map_fixture.hpp"

#include <cmath>
#include <limits>

namespace plotmere {
namespace {

TEST(Isometric, APointBelongsToTheTileWhoseDiamondHoldsIt) {
    EXPECT_EQ(gridToScreenXY({100, 100}), (WorldPoint{0, 0}));
    // x is (200 - 1) × 30 and y is (200 + 1 - 200) × 15.
    EXPECT_EQ(gridToScreenXY({200, 1}), (WorldPoint{5970, 15}));
    EXPECT_EQ(worldXYToGrid({29, 0}), (TilePos{100, 100}));
    EXPECT_EQ(worldXYToGrid({31, 0}), (TilePos{101, 99}));
    EXPECT_EQ(worldXYToGrid({0, -16}), (TilePos{99, 99}));
    constexpr double infinity = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(map::contains(worldXYToGrid({std::nan(""), infinity})));
    EXPECT_FALSE(map::contains(worldXYToGrid({-infinity, 0})));
}

TEST(Isometric, DepthIsThatOfTheFootprintsCentreWithXBreakingTies) {
    // The footprint reaches north and west from its base, so size 3 centres on (99, 99).
    EXPECT_EQ(depthKey(TilePos{100, 100}, 3), -30);
    EXPECT_DOUBLE_EQ(depthKey(TilePos{101, 100}), 15 + 30.0 / 12000);
    EXPECT_DOUBLE_EQ(depthKey(TilePos{100, 101}), 15 - 30.0 / 12000);
}

} // namespace
} // namespace plotmere
