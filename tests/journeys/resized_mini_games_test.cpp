#include "journeys/chess_player.hpp"
#include "journeys/city_scene_journey.hpp"
#include "journeys/mini_games_journey.hpp"

#include <fmt/format.h>

namespace journeys {
namespace {

using namespace plotmere;

std::string describe(const engine::Bounds& bounds) {
    return fmt::format("({:.1f}, {:.1f}) to ({:.1f}, {:.1f})", bounds.xMin, bounds.yMin, bounds.xMax,
                       bounds.yMax);
}

/// What the open overlay shows, and where: its texts, and every shown object in it but the groups, bottom to
/// top.
struct Layout {
    std::vector<engine::VisibleText> texts;
    std::vector<engine::Bounds> objects;

    explicit Layout(const drive::Driver& game) : texts(game.texts()) {
        const std::vector<engine::Node> screens = game.game.base.vistrel.stage.children();
        // The blockers above and below the overlay's view are rectangles, and never shown.
        const auto overlay = std::find_if(screens.rbegin(), screens.rend(), [](const engine::Node& screen) {
            return screen.isVisible() && screen.asGroup().childCount() > 0;
        });
        if (overlay != screens.rend())
            objects = findShown(*overlay, [](const engine::Node& node) { return !node.asGroup(); });
    }
};

/// Within a point: texts are laid out anew at each scale of the window.
void expectAlike(const Layout& resized, const Layout& fresh) {
    constexpr double near = 1;
    const auto isNear = [](const engine::Bounds& a, const engine::Bounds& b) {
        return std::abs(a.xMin - b.xMin) <= near && std::abs(a.yMin - b.yMin) <= near &&
               std::abs(a.xMax - b.xMax) <= near && std::abs(a.yMax - b.yMax) <= near;
    };
    ASSERT_EQ(resized.texts.size(), fresh.texts.size());
    for (std::size_t i = 0; i < fresh.texts.size(); ++i) {
        EXPECT_EQ(resized.texts[i].text, fresh.texts[i].text);
        EXPECT_TRUE(isNear(resized.texts[i].bounds, fresh.texts[i].bounds))
            << fresh.texts[i].text << " at " << describe(resized.texts[i].bounds) << ", opened there at "
            << describe(fresh.texts[i].bounds);
    }
    ASSERT_EQ(resized.objects.size(), fresh.objects.size());
    int misplaced = 0;
    for (std::size_t i = 0; i < fresh.objects.size(); ++i)
        if (!isNear(resized.objects[i], fresh.objects[i]) && ++misplaced <= 5)
            ADD_FAILURE() << "object " << i << " at " << describe(resized.objects[i]) << ", opened there at "
                          << describe(fresh.objects[i]);
    EXPECT_EQ(misplaced, 0) << "of " << fresh.objects.size() << " objects";
}

/// One play of a mini-game, which looks at it in the shown window now and then.
class Playthrough {
public:
    Playthrough(drive::Driver& game, Resize resize) : game(game), resize(resize) {}

    /// Turns the window to the shown one and takes down what the game shows in it.
    void look() {
        game.resize(resize.shown.width, resize.shown.height);
        game.wait(100ms);
        looks.emplace_back(game);
    }
    void turnBack() {
        game.resize(resize.opened.width, resize.opened.height);
        game.wait(100ms);
    }

    drive::Driver& game;
    Resize resize;
    std::vector<Layout> looks;
};

class ResizedMiniGames : public MiniGamesJourney {
protected:
    /// Plays the game of `building` by `script` in a window that is resized at each look, and again in one of
    /// the shown size all along: at each look both show the same, in the same places.
    void compareWithAFreshOpening(Resize resize, std::string_view building,
                                  const std::function<void(Playthrough&)>& script) {
        std::vector<Layout> resized;
        for (const Window window : {resize.opened, resize.shown}) {
            options.launch.width = window.width;
            options.launch.height = window.height;
            Playthrough run(startFrom(building), {window, resize.shown});
            script(run);
            if (resized.empty()) {
                resized = std::move(run.looks);
                continue;
            }
            ASSERT_EQ(resized.size(), run.looks.size());
            for (std::size_t look = 0; look < resized.size(); ++look) {
                SCOPED_TRACE(testing::Message() << "look " << look + 1);
                expectAlike(resized[look], run.looks[look]);
            }
        }
    }

    /// Taps where the same game opened in this window has it.
    void tapOnScreen(Point fromTopRight) {
        const engine::Bounds screen = player->machine.display.visibleArea();
        player->tap({screen.xMax - fromTopRight.x, screen.yMin + fromTopRight.y});
    }
};

constexpr Resize windowChanges[] = {{{1024, 768}, {2560, 1080}}, {{960, 540}, {1080, 1920}}};

TEST_F(ResizedMiniGames, ChessLaysItselfOutAgainInEveryPhaseAndKeepsTheGame) {
    const auto tapSquare = [this](std::string_view square) {
        // The board stands 2 squares left of the middle of the screen, whatever its shape.
        player->tap({150 + 60.0 * (square[0] - 'a'), 480 - 60.0 * (square[1] - '1')});
    };
    for (const Resize& resize : windowChanges) {
        SCOPED_TRACE(testing::Message() << resize.opened << " to " << resize.shown);
        compareWithAFreshOpening(resize, "d0", [&](Playthrough& run) {
            drive::Driver& game = run.game;
            game.wait(500ms);
            run.look();
            run.turnBack();
            game.tapText("easy");
            game.tapText("PLAY");
            game.wait(400ms);
            tapSquare("e2");
            tapSquare("e4");
            game.wait(300ms);
            // The computer's reply is a moment away, and comes once, in the window as it is now.
            run.look();
            game.wait(1500ms);
            tapSquare("g1");
            game.wait(300ms);
            run.look();
            run.turnBack();
            run.look();
            // The quit at the top right, where it is in this window.
            tapOnScreen({30, 30});
            game.wait(500ms);
            run.look();
            ASSERT_TRUE(game.shows("GAME OVER"));
            run.turnBack();

            game.tapText("YES");
            game.wait(300ms);
            ChessPlayer white(game);
            white.playToTheEnd();
            // The verdict's banner, and then the question.
            run.look();
            run.turnBack();
            game.wait(5s);
            run.look();
            ASSERT_TRUE(game.shows("GAME OVER"));
            game.tapText("NO");
            expectTheCityBack();
        });
    }
}

TEST_F(ResizedMiniGames, TheMazeLaysItselfOutAgainInEveryPhaseAndKeepsTheRound) {
    // The last is four times as wide as it is high: the start banner still spans it.
    for (const Resize& resize : {windowChanges[0], windowChanges[1], Resize{{960, 540}, {4320, 1080}}}) {
        SCOPED_TRACE(testing::Message() << resize.opened << " to " << resize.shown);
        compareWithAFreshOpening(resize, "d35", [&](Playthrough& run) {
            drive::Driver& game = run.game;
            game.wait(300ms);
            // Before the start, under its banner.
            run.look();
            run.turnBack();
            game.wait(2s);
            for (const char* key : {"up", "left", "down", "right"}) {
                game.key(key);
                game.wait(300ms);
            }
            run.look();
            run.turnBack();
            waitFor("GAME OVER", 10min);
            game.wait(1500ms);
            run.look();
            game.tap(game.game.base.kit.screen.centre() + Point{-125, 100});
            expectTheCityBack();
        });
    }
}

} // namespace
} // namespace journeys
