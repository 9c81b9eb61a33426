/*
 * Drags a sample town's map away and back, then zooms out, checking that the set of visible tile
 * pictures moves with the view. Tiles are counted in a block around the screen's centre at each
 * stop, and the land layer's child count shows whether pictures pile up. The steps build on one
 * another: the return trip must undo the first pan before the zoom is measured.
 */
#include "journeys/journey.hpp"

namespace journeys {
namespace {

using plotmere::TilePos;
using plotmere::WorldRendering;
using WorldOnScreen = Journey;

/// How many of the tiles within `radius` of `middle` have their pictures in the shown layers.
int shownAround(const WorldRendering& world, TilePos middle, int radius) {
    int shown = 0;
    // Bounds are not checked here, so the caller keeps the whole block on the map.
    for (int dx = -radius; dx <= radius; ++dx)
        for (int dy = -radius; dy <= radius; ++dy)
            shown += world.graphics[middle.moved(dx, dy)].isVisible;
    return shown;
}

TEST_F(WorldOnScreen, ThePicturesFollowTheFingersAcrossTheMapAndBack) {
    drive::Driver& game = playSample(bench::SampleCity::town);
    game.wait(1s);
    WorldRendering& world = city().world;
    const engine::Point centre = player->game.base.screen.centre();
    const TilePos home = world.layers.screenXYToGrid(centre);
    // Radius 5 spans 2 * 5 + 1 = 11 tiles a side, so a fully shown block counts 121.
    const int area = 11 * 11;
    EXPECT_EQ(shownAround(world, home, 5), area);
    // Taken before the view moves, as the baseline for the later counts.
    const std::size_t landShown = world.layers.display_landDisplayGroup.childCount();
    EXPECT_GT(world.textureBuffer.size(), 10u) << "the town's buildings";
    EXPECT_GT(world.layers.cloudDisplayGroup.childCount(), 0u);

    const engine::FrameStats drawn = game.measure(100ms).drawn;
    EXPECT_GT(drawn.sprites, 500);
    EXPECT_GT(drawn.drawCalls, 0);

    const engine::Point left{centre.x - 200, centre.y - 100}, right{centre.x + 200, centre.y + 100};
    // Four strokes take the view some sixty tiles along the map, well beyond the edge of what it keeps.
    const auto pan = [&](engine::Point from, engine::Point to) {
        for (int stroke = 0; stroke < 4; ++stroke) {
            game.drag(from, to);
            game.wait(400ms);
        }
    };
    pan(left, right);
    const TilePos away = world.layers.screenXYToGrid(centre);
    ASSERT_TRUE(plotmere::map::contains(away.moved(-5, -5)) && plotmere::map::contains(away.moved(5, 5)));
    // Blocks of radius 5 overlap only within 10 tiles on both axes, a sum of 20 at most, so beyond
    // 50 they share no tile.
    ASSERT_GT(std::abs(away.x - home.x) + std::abs(away.y - home.y), 50) << "the fingers moved the map";
    EXPECT_EQ(shownAround(world, away, 5), area);
    EXPECT_LT(shownAround(world, home, 5), 5) << "what has left the view leaves the shown layers";
    // A baseline of 1000 would accept 750 to 1250.
    EXPECT_NEAR(static_cast<double>(world.layers.display_landDisplayGroup.childCount()), landShown,
                landShown * 0.25);

    pan(right, left);
    EXPECT_EQ(shownAround(world, home, 5), area);
    EXPECT_LT(shownAround(world, away, 5), 5);
    EXPECT_NEAR(static_cast<double>(world.layers.display_landDisplayGroup.childCount()), landShown,
                landShown * 0.25);

    game.wheel(-4);
    game.wait(500ms);
    EXPECT_GT(world.layers.display_landDisplayGroup.childCount(), landShown * 5 / 4) << "zoomed out";
}

} // namespace
} // namespace journeys
