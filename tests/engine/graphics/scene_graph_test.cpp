/*
 * Checks how nodes behave when they are removed, reordered, tweened or played as sprites. The
 * stage, display, scheduler and scope come from Headed, and the tests move engine time by hand
 * with step and run, then read the state it has reached. Nodes are handled through small values
 * that can outlive what they refer to, which the tests of removal rely on.
 */
#include "support/headed.hpp"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

struct SceneGraphTest : testing::Test, support::Headed {};

TEST_F(SceneGraphTest, ARemovedObjectIgnoresEverythingEvenOnceItsPlaceIsReused) {
    const Group group = stage.addGroup();
    const Shape child = group.addRect({1, 2}, {3, 4});
    const Group other = stage.addGroup();
    const std::size_t before = display.nodeCount();
    group.remove();
    // The group takes its child with it, which makes two nodes fewer.
    EXPECT_EQ(display.nodeCount(), before - 2);
    scheduler.step();

    // Added after the removal and a step, so it may get the place that child had. Whatever is done
    // through the old handles below must not reach it.
    const Shape heir = other.addRect({}, {1, 1});
    child.setPosition({9, 9}).to(0ms).alpha(0).onComplete([] { FAIL(); });
    child.scope().after(0ms, [] { FAIL(); });
    other.insert(child);
    // The group is gone, so heir has to stay in `other`.
    group.insert(heir);
    EXPECT_FALSE(group.addText({.text = "nowhere"}));
    scheduler.step();
    EXPECT_THAT(other.children(), ElementsAre(heir));
    EXPECT_EQ(heir.position(), Point{});
}

TEST_F(SceneGraphTest, AHandlerMayRemoveItsOwnGroupAndCarryOn) {
    const Group group = stage.addGroup();
    // The group owns this string, and the handler reads it after removing the group. It must
    // therefore live at least until the handler returns.
    std::string& state = group.attach<std::string>(100, 'x');
    std::size_t seen = 0;
    group.addRect({50, 50}, {20, 20}).onTouchEnded([&, group] {
        group.remove();
        seen = state.size();
    });
    tap({50, 50});
    scheduler.step();
    EXPECT_EQ(seen, 100u);
}

TEST_F(SceneGraphTest, ChildrenKeepTheirOrderThroughMoves) {
    const Group group = stage.addGroup();
    // From a, b, c the moves give b, c, a, then c, b, a, then c, a, b, as insert counts places
    // from 1. Putting the group into its own child changes nothing.
    const Node a = group.addGroup(), b = group.addGroup(), c = group.addGroup();
    a.toFront();
    c.toBack();
    group.insert(2, a);
    a.asGroup().insert(group);
    EXPECT_THAT(group.children(), ElementsAre(c, a, b));

    // From here depth decides, and a node given a depth goes behind those that already have it: a
    // reaches 5 before c, so a stays ahead.
    group.setDepthSorted();
    a.setDepth(5);
    c.setDepth(5);
    const Node d = group.addGroup().setDepth(1);
    EXPECT_THAT(group.children(), ElementsAre(b, d, a, c));
    b.setDepth(6);
    d.remove();
    EXPECT_THAT(group.children(), ElementsAre(a, c, b));
}

TEST_F(SceneGraphTest, TweensStartFromWhatTheyFindAfterTheirDelay) {
    const Node node = stage.addGroup();
    int completions = 0;
    // The delay ends at 100 ms, when x is already 100. Half the tween later it is 105, and at the
    // end 110, not 10.
    node.to(100ms).moveBy({10, 0}).alpha(0).delay(100ms).onComplete([&] { ++completions; });
    scheduler.run(50ms);
    node.setX(100);
    scheduler.run(100ms);
    EXPECT_NEAR(node.x(), 105, 1e-3);
    scheduler.run(50ms);
    EXPECT_EQ(node.x(), 110);
    EXPECT_EQ(completions, 1);

    // 1,050 ms is ten and a half rounds, the middle of a loop, where y is at its target.
    // Cancelling must leave it there.
    node.to(scope, 100ms).y(10).easing(ease::continuousLoop).repeat().tag("pulse");
    scheduler.run(1050ms);
    EXPECT_NEAR(node.y(), 10, 1e-3);
    scope.cancel("pulse");
    scheduler.run(50ms);
    EXPECT_NEAR(node.y(), 10, 1e-3);
}

TEST_F(SceneGraphTest, SpritesPlayTheirSequences) {
    const auto sheet = std::make_shared<ImageSheet>();
    // Each image's width equals its number, so the sprite's width tells which one is shown.
    for (int width = 1; width <= 4; ++width)
        sheet->add(display.textures().fromPixels(Pixels(width, 1)));
    const Sprite sprite =
        stage.addSprite(sheet, {{"still", {4}}, {"swing", frameRange(1, 3), 300ms, 1, true}});
    EXPECT_EQ(sprite.width(), 4);

    sprite.setSequence("swing").play();
    std::vector<int> frames;
    // Frames are read at 0, 100 and so on up to 500 ms. Three frames in 300 ms and the way back
    // through 2 and 1 take 500 ms, after which the sprite rests on 1.
    for (int i = 0; i < 6; ++i, scheduler.run(100ms))
        frames.push_back(sprite.frame());
    EXPECT_THAT(frames, ElementsAre(1, 2, 3, 2, 1, 1));
    EXPECT_FALSE(sprite.isPlaying());
}

} // namespace
} // namespace engine
