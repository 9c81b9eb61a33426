/*
 * Checks that what the renderer shows follows the view, the edits and the coming and going of a
 * map. Several tests move or edit something, let the scheduler run and then use one shared check,
 * which compares the whole map with the widened view. The others look at single buildings, their
 * order in the layer, or what is left once a full render or a map has ended.
 */
#include "bench/cities/sample_cities.hpp"
#include "render/drawn_city.hpp"

namespace plotmere {
namespace {

struct Rendering : DrawnCity {
    /// On bare land: every tile that is within the view is shown, and no other.
    void expectJustTheViewShown() {
        int shown = 0;
        for (TilePos at : wholeMap) {
            const bool isInView = Bounds::around(tileCentre(at), {60, 30}).overlaps(layers.viewRect.widened);
            // An assertion ends this helper at the first wrong tile instead of reporting
            // thousands; the calling test runs on.
            ASSERT_EQ(world.graphics[at].isVisible, isInView) << at.x << ", " << at.y;
            shown += isInView;
        }
        // The flags alone could be right while a stray node stayed in the layer, so the nodes are
        // counted too.
        EXPECT_EQ(layers.display_landDisplayGroup.childCount(), shown);
    }
};

TEST_F(Rendering, FollowsAJumpWithinAFewFramesAndLeavesNothingBehind) {
    expectJustTheViewShown();
    layers.masterDisplayGroup.translate({4000, 300});
    wait(150ms);
    expectJustTheViewShown();

    layers.masterDisplayGroup.setScale(0.5, 0.45);
    wait(150ms);
    expectJustTheViewShown();
}

TEST_F(Rendering, StandsStillUntilPlayBegins) {
    const Bounds before = layers.viewRect.widened;
    gameStats.loaded = false;
    screen.look({20, 20}, 1);
    EXPECT_EQ(layers.viewRect.widened, before);
    EXPECT_TRUE(world.graphics[middle].isVisible);
}

TEST_F(Rendering, KeepsTallAndAnimatedBuildingsOnShow) {
    // A building this tall reaches up into the view although its tile lies below it. The bare tile
    // beside it, at much the same height, is hidden.
    const std::string& tower = firstId([](const BuildingSpec& row) { return row.height > 400; });
    const TileGraphics& belowTheView = build(tower, {130, 130});
    EXPECT_TRUE(belowTheView.isVisible);
    EXPECT_FALSE(world.graphics[(TilePos{131, 129})].isVisible);

    const TileGraphics& launchSite = build("m28");
    // Gives the launch time to begin. A building that is animating stays on show when the view
    // leaves, while the tower is hidden.
    wait(1s);
    screen.look({10, 10}, 1);
    EXPECT_TRUE(launchSite.isVisible);
    EXPECT_FALSE(belowTheView.isVisible);
}

TEST_F(Rendering, ShowsAnEditInTheSameFrameWithoutBeingAsked) {
    city.buildings[middle].isRoad = true;
    // This is the city's own function, not the one of world.tiles: the renderer has to notice the
    // change by itself, within one step.
    drawBackground(city, middle);
    wait(engine::stepTime);
    EXPECT_EQ(world.graphics[middle].roadGraphic.parent(), layers.display_roadDisplayGroup);
    expectJustTheViewShown();
}

TEST_F(Rendering, OrdersBuildingsByTheCentresOfTheirFootprints) {
    const Group beside = build(firstId([](auto& row) { return row.size == 1; }), {101, 98}).buildingGraphic;
    const Group large = build(firstId([](auto& row) { return row.size == 3; })).buildingGraphic;
    const Group behind = build(firstId([](auto& row) { return row.size == 1; }), {97, 98}).buildingGraphic;
    // The buildings were made in the reverse order, so the layer is sorted by place. The large one
    // covers 98 to 100 both ways, with its centre on {99, 99}: x + y is 198, between 195 for the
    // one behind and 199 for the one beside. Its base tile gives 200 and would wrongly put it
    // last.
    EXPECT_EQ(layers.display_buildingDisplayGroup.children(), (std::vector<Node>{behind, large, beside}));
}

TEST_F(Rendering, FullRenderShowsTheWholeMapUntilItIsEnded) {
    // A counter rather than a flag, so that a second call would show as well.
    int done = 0;
    world.renderer.fullRender([&] { ++done; });
    wait(engine::stepTime * 20);
    EXPECT_EQ(done, 0);
    world.renderer.preRender(true);
    wait(1s);
    EXPECT_EQ(done, 1);
    // The map is 200 by 200 tiles.
    EXPECT_EQ(layers.display_landDisplayGroup.childCount(), 40'000);

    world.renderer.fullRenderEnd();
    expectJustTheViewShown();
}

TEST_F(Rendering, RemovingAMapLeavesNothingOfIt) {
    city.removeMap();
    gameStats.loaded = false;
    // The baseline for the end of the test, taken with the first map already removed.
    const std::size_t nodesWithoutMap = display.nodeCount();

    bench::buildSampleCity(bench::SampleCity::town, city, gameStats);
    screen.beginPlay();
    world.cloudSystem.start();
    while (!world.renderer.isWarm())
        wait(100ms);
    for (TilePos at : wholeMap)
        ASSERT_EQ(world.graphics[at].buildingGraphic.isLive(), city.buildings[at].building != nullptr);

    // Removing the map has to drop the callback that is still pending; the second that follows
    // gives it time to fire if it were kept.
    world.renderer.fullRender([] { FAIL() << "its map has gone"; });
    city.removeMap();
    gameStats.loaded = false;
    wait(1s);
    EXPECT_EQ(display.nodeCount(), nodesWithoutMap);
}

} // namespace
} // namespace plotmere
