/*
 * Drives the widgets as a player would: taps, drags, wheel turns, text and keys go in through the
 * fixture, and the scheduler is then run by hand so that coasting and animations play out. What a
 * widget did is read back from its own state or from lists that its callbacks fill. Time stands
 * still unless a case runs it, so the runs between input and expectation matter.
 */
#include "engine/widgets/alert.hpp"
#include "engine/widgets/table_view.hpp"
#include "engine/widgets/text_field.hpp"
#include "support/headed.hpp"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

struct WidgetsTest : testing::Test, support::Headed {
    void press(Key key) {
        input.sendKey({key, true});
        input.sendKey({key, false});
    }
};

TEST_F(WidgetsTest, AScrollViewTakesDragsFromItsContentAndCoastsToItsEnd) {
    const ScrollView view(stage, {.size = {200, 100}, .scrolling = Scrolling::horizontal});
    int touchesEnded = 0;
    // The rectangle is placed by its centre, so it spans x from 0 to 600 while the view shows 0 to
    // 200. The tap at 300 is on the rectangle but outside the view.
    view.content().addRect({300, 50}, {600, 100}).onTouchEnded([&] { ++touchesEnded; });
    tap({100, 50});
    tap({300, 50});
    EXPECT_EQ(touchesEnded, 1) << "only within the view";

    // The finger covers 180 of the 400 that can be scrolled (600 of content less 200 of view), so
    // coasting must bring the rest and stop at the end.
    drag({190, 50}, {10, 50}, 5);
    scheduler.run(3s);
    EXPECT_EQ(touchesEnded, 1);
    EXPECT_EQ(view.getContentPosition(), (Point{-400, 0}));

    input.sendWheel({{100, 50}, {0, 10}});
    scheduler.run(1s);
    EXPECT_EQ(view.getContentPosition(), Point{});
}

TEST_F(WidgetsTest, ATableDrawsOnlyTheRowsInView) {
    std::vector<int> drawn;
    std::vector<int> tapped;
    const TableView table(stage, {.size = {200, 100},
                                  .onRowRender = [&](const TableRow& row) { drawn.push_back(row.id); },
                                  .onRowTap = [&](const TableRow& row) { tapped.push_back(row.id); }});
    for (int row = 0; row < 1000; ++row)
        table.insertRow(50);
    // Rows are 50 high and numbered from 1, so 499 of them above the edge put row 500 at the top.
    table.scrollView().scrollToPosition({0, -499 * 50});
    table.deleteRow(500, 100ms);
    scheduler.run(200ms);
    tap({100, 25});
    // Rows 1 and 2 were drawn at the start, 500 and 501 after the jump, and 502 when the deletion
    // made room for it. Row 501 has then moved up under the tap.
    EXPECT_THAT(drawn, ElementsAre(1, 2, 500, 501, 502));
    EXPECT_THAT(tapped, ElementsAre(501));
    EXPECT_EQ(table.scrollView().content().childCount(), 2);
}

TEST_F(WidgetsTest, ATextFieldEditsCharactersAndKeepsKeysFromTheGame) {
    std::vector<Key> heard;
    input.key.connect(scope, [&](const KeyEvent& event) { return heard.push_back(event.key), true; });
    const TextField field(stage, input, {.size = {200, 30}, .text = "selected"});
    // The typed text replaces the whole initial one. Left then steps over 京, and backspace removes
    // 東 as one character although it is several bytes long.
    input.sendText("Ёж 東京");
    press(Key::left);
    press(Key::backspace);
    press(Key::space);
    press(Key::back);
    EXPECT_EQ(field.text(), "Ёж 京");
    // Back is heard twice, once for the press and once for the release; the three editing keys are
    // kept by the field.
    EXPECT_THAT(heard, ElementsAre(Key::back, Key::back));
    field.remove();
    EXPECT_FALSE(input.wantsText());
}

TEST_F(WidgetsTest, AnAlertAnswersOnceOrGoesWithItsOwner) {
    std::vector<int> answers;
    const Alert alert{"title", "message", {"YES", "NO"}, [&](int button) { answers.push_back(button); }};
    showAlert(display, input, scope, alert);
    press(Key::back);
    press(Key::back);
    showAlert(display, input, scope, alert);
    scope.cancelAll();
    press(Key::enter);
    // Back chooses NO, the second button counted from one. The second back and the enter after the
    // cancelled scope add nothing.
    EXPECT_THAT(answers, ElementsAre(2));
    EXPECT_THAT(display.visibleTexts(), testing::IsEmpty());
}

} // namespace
} // namespace engine
