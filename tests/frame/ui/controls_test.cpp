/*
 * Drives buttons, sliders, number labels, bars and the progress ring on a stage without a real
 * player. Touches are sent at stage positions or at a shown text, and the results are read from
 * recorded press phases, listener values or the widgets themselves.
 */
#include "engine/widgets/scroll_view.hpp"
#include "frame/ui/bars.hpp"
#include "frame/ui/buttons.hpp"
#include "frame/ui/progress_ring.hpp"
#include "frame/ui/slider.hpp"
#include "support/headed_kit.hpp"

#include <gmock/gmock.h>

namespace plotmere::ui {
namespace {

using testing::ElementsAre;
using enum PressPhase;

struct ControlsTest : testing::Test, support::HeadedKit {
    // Phases are appended to the fixture's list through a captured pointer, so the order in which
    // a button reports them can be checked. The button is centred at (100, 50) in the given group.
    Button addNotingButton(const Group& group, bool disabled = false) {
        return newButton(kit,
                         {.group = group,
                          .position = {100, 50},
                          .text = "go",
                          .disabled = disabled,
                          .onEvent = [this](const PressEvent& event) { phases.push_back(event.phase); }});
    }

    std::vector<PressPhase> phases;
};

TEST_F(ControlsTest, AButtonReleasesOnlyInsideAndNotTwiceAtOnce) {
    const Button button = addNotingButton(stage, true);
    // The label was given as "go" but is shown, and so looked up, in capitals. The button is still
    // disabled and this tap leaves no phase.
    tapText("GO");
    button.setActive();
    tapText("GO");
    tapText("GO");
    // The second tap follows the first too closely, so it is pressed and then cancelled. The
    // exchange empties the list for the drags below.
    EXPECT_THAT(std::exchange(phases, {}), ElementsAre(press, release, press, cancelled));

    drag({100, 50}, {400, 50});
    // A touch that began elsewhere and ends on the button counts for nothing.
    drag({400, 50}, {100, 50});
    EXPECT_THAT(phases, ElementsAre(press, cancelled));
}

TEST_F(ControlsTest, AButtonThatIsScrolledByIsNotReleased) {
    const engine::ScrollView view(stage, {.size = {200, 200}});
    view.setScrollSize({200, 1000});
    addNotingButton(view.content());
    // The finger starts and ends near the button, but its 40 upward become a scroll, which cancels
    // the press.
    drag({100, 60}, {100, 20});
    EXPECT_THAT(phases, ElementsAre(press, cancelled));
    EXPECT_LT(view.getContentPosition().y, 0);
}

TEST_F(ControlsTest, ASliderFollowsTheFingerBetweenItsEnds) {
    double heard = -1;
    newSlider(kit,
              {.group = stage, .centre = {200, 50}, .width = 232, .listener = [&](const SliderEvent& event) {
                   heard = event.value;
               }});
    // Of the width of 232, the knob travels 200, from 100 to 300. At 167 it has gone 67 of them,
    // which is 33.5 percent, and the finger's height is ignored.
    drag({200, 50}, {167, 300});
    EXPECT_DOUBLE_EQ(heard, 33.5);
    drag({200, 50}, {900, 50});
    EXPECT_EQ(heard, 100);
}

TEST_F(ControlsTest, LabelsAndBarsShowTheirValues) {
    // Below its max the label writes the number out, and above it the number is shortened.
    const NumberLabel money = newText(kit, {.parent = stage, .value = 999'999, .max = 1'000'000});
    EXPECT_EQ(money.label().text(), "999,999");
    money.setText(1'500'000);
    EXPECT_EQ(money.label().text(), "1.5m");

    // A scale beyond full is held at the bar's full width of 100.
    EXPECT_EQ(newHappinessBar({.group = stage, .scale = 3, .time = 0ms}).bar().contentBounds().width(), 100);
    const Bar coverage = newCoverageBar({.group = stage, .scale = 0.005, .time = 0ms, .text = "-0%"});
    EXPECT_TRUE(find("0%"));
    EXPECT_EQ(coverage.bar().alpha(), 0);
}

TEST_F(ControlsTest, TheRingStartsANewLevelFromEmpty) {
    const ProgressRing ring(kit, stage);
    ring.goTo(0.8, 0ms);
    // The instant move to 0.8 has to take effect first, or the next move would not be one to a
    // lower value.
    scheduler.step();
    ring.goTo(0.3, 1s);
    scheduler.run(500ms);
    // Half way from empty to 0.3 is 0.15; running back from 0.8 would give 0.55 here.
    EXPECT_NEAR(ring.progress(), 0.15, 1e-3);
}

} // namespace
} // namespace plotmere::ui
