/*
 * Checks which listeners hear a touch, in what order, and what stops it on its way. Touches are
 * sent through the helpers and the input of Headed, and most results are read from lists or
 * counters that the listeners fill.
 */
#include "support/headed.hpp"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

struct InputTest : testing::Test, support::Headed {
    /// Notes the beginnings of touches.
    TouchListener note(const std::string& name, bool consumes = false) {
        // A listener that returns true consumes the touch, so that nothing further hears it.
        return [this, name, consumes](const TouchEvent& event) {
            if (event.phase == TouchPhase::began)
                heard.push_back(name);
            return consumes;
        };
    }

    std::vector<std::string> heard;
};

TEST_F(InputTest, ATouchGoesDownThenOutUntilConsumed) {
    const Group group = stage.addGroup();
    // All the squares share one place, so the same tap could hit each of them.
    const auto square = [](const Group& parent) { return parent.addRect({50, 50}, {20, 20}); };
    square(group).setVisible(false).setHitTestable(true).onTouch(note("invisible"));
    square(group).setAlpha(0).onTouch(note("transparent"));
    // Being hit-testable makes up for the square's own invisibility, but not for a transparent
    // parent.
    square(group.addGroup().setAlpha(0)).setHitTestable(true).onTouch(note("in a transparent group"));
    square(group).setHitMask(std::make_shared<HitMask>(Pixels(1, 1))).onTouch(note("masked"));
    const Node top = square(group);
    top.onTouch(note("top"));
    group.onTouch(note("group"));
    input.screenTouch.connect(scope, note("screen"));
    tap({50, 50});
    EXPECT_THAT(heard, ElementsAre("top", "invisible", "group", "screen"));

    heard.clear();
    // The listener on top still returns false; swallowing alone keeps the touch from the rest.
    top.swallowTouches();
    tap({50, 50});
    EXPECT_THAT(heard, ElementsAre("top"));
}

TEST_F(InputTest, FocusIsPerFinger) {
    const Node square = stage.addRect({50, 50}, {20, 20});
    std::vector<int> moved;
    square.onTouch([&](const TouchEvent& event) {
        // The first finger's touch gives it the focus, so its later move counts even far outside
        // the square. The second finger began elsewhere and has none.
        event.phase == TouchPhase::began ? square.takeFocus(event.id) : moved.push_back(event.id);
        return true;
    });
    input.sendTouch(TouchPhase::began, 1, {50, 50});
    input.sendTouch(TouchPhase::began, 2, {300, 300});
    input.sendTouch(TouchPhase::moved, 1, {200, 200});
    input.sendTouch(TouchPhase::moved, 2, {310, 300});
    EXPECT_THAT(moved, ElementsAre(1));
}

TEST_F(InputTest, ATapNeedsAStillFingerAndNeverFallsThroughAClosingDialog) {
    int taps = 0;
    // The comma counts the tap and then returns true.
    stage.addRect({50, 50}, {100, 100}).onTap([&](const TapEvent&) { return ++taps, true; });
    drag({20, 50}, {60, 50});
    const Node dialog = stage.addRect({50, 50}, {100, 100});
    // The dialog goes while the touch is ending, yet that same touch must not become a tap on the
    // square beneath. Only the next one may.
    dialog.onTouchEnded([dialog] { dialog.remove(); });
    tap({50, 50});
    EXPECT_EQ(taps, 0);
    tap({50, 50});
    EXPECT_EQ(taps, 1);
}

} // namespace
} // namespace engine
