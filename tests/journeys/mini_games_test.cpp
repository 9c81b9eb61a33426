/*
 * Plays the chess and maze mini-games through their own screens, each opened from its building by
 * startFrom(). Chess is repeated until one game has shown both special moves; the maze is checked
 * for its score, on the disk and on a local server, and for its layout at several window sizes.
 * Positions are found by looking for pictures and texts in the scene, so the checks follow what is
 * drawn.
 */
#include "journeys/chess_player.hpp"
#include "journeys/local_site.hpp"
#include "journeys/mini_games_journey.hpp"
#include "minigame/maze/scene/orblet_sheet.hpp"
#include "server/city_store.hpp"

namespace journeys {
namespace {

using namespace plotmere;
using namespace plotmere::chess;

using MiniGames = MiniGamesJourney;

TEST_F(MiniGames, AGameOfChessWithCastlingAndAPromotionEndsInItsVerdict) {
    drive::Driver& game = startFrom("d0");
    game.key("back");
    game.wait(500ms);
    EXPECT_EQ(game.game.base.vistrel.overlayName(), "minigame.chess") << "the back key does nothing in chess";
    game.tapText("easy");
    // The level's radio mark is on, the other two are off.
    const engine::Sheet radio = game.machine.display.textures().gridSheet("images/settings.png", 80, 70);
    const engine::Node& root = game.machine.display.root();
    const std::vector<engine::Point> marked = findPictures(root, radio->frame(1));
    ASSERT_EQ(marked.size(), 1);
    // The marked level lies to the left of an unmarked one, which ties the mark to the easy level
    // and not just to some level.
    EXPECT_LT(marked.front().x, findPictures(root, radio->frame(2)).front().x);
    EXPECT_EQ(findPictures(root, radio->frame(2)).size(), 2);
    game.tapText("PLAY");
    // A new ChessPlayer for each game means that castling and promotion must both happen in the
    // same one. After each verdict YES starts another game, and the tenth without both fails the
    // test.
    for (int attempt = 1;; ++attempt) {
        game.wait(300ms);
        ChessPlayer white(game);
        white.playToTheEnd();
        EXPECT_TRUE(game.shows(white.board.verdict()->text()));
        game.wait(5s);
        if (white.hasCastled && white.hasPromoted)
            break;
        ASSERT_LT(attempt, 10);
        game.tapText("YES");
    }
    game.tapText("NO");
    expectTheCityBack();
    game.key("back");
    EXPECT_TRUE(game.shows("quit your game?")) << "the board no longer holds the back key";
}

TEST_F(MiniGames, AMazeGameEndsWithItsBestScoreSavedAndSent) {
    LocalSite site;
    useSettings(site.settings());
    drive::Driver& game = startFrom("d35");
    // The score is sent on its own, for a city that the server must already hold.
    server::CityStore store(site.folder.path + "/server.db");
    site.upload(game, store);
    game.wait(3s);
    for (const char* key : {"up", "left", "down", "right"}) {
        game.key(key);
        game.wait(300ms);
    }
    // The joystick at 960 by 540, by the offsets of the layout test below: 960 - 125 = 835 and 540
    // - 115 = 425. The drag pulls it 75 down.
    game.drag({835, 425}, {835, 500});
    waitFor("GAME OVER", 10min);
    game.wait(600ms);
    // Read before the game is left, as the value that the server and the next launch must both
    // give back.
    const double best = gameStats().score;
    EXPECT_GT(best, 0);
    game.tapText("NO");
    expectTheCityBack();

    engine::Scope scope(game.machine.scheduler);
    // Empty until the answer comes, which keeps no answer yet apart from an empty ranking.
    std::optional<std::vector<CityRow>> ranking;
    game.game.base.dataServer.getLeaderboard(scope, SortKey::score,
                                             [&](const auto& rows) { ranking = rows.value(); });
    game.waitUntil("the leaderboard", [&] { return ranking.has_value(); });
    ASSERT_THAT(*ranking, testing::SizeIs(1));
    EXPECT_EQ(ranking->front().value, best);
    scope.close();

    // Drops the addresses of the site, so that the score after the relaunch has to come from the
    // save and not from the server.
    useSettings("{}");
    play();
    EXPECT_EQ(gameStats().score, best);
}

TEST_F(MiniGames, TheMazeLaysItselfOutAgainWhenTheWindowChanges) {
    drive::Driver& game = startFrom("d35");
    game.wait(4s);
    const maze::OrbletSheet sheet(game.machine.display);
    const engine::Node& root = game.machine.display.root();
    Bounds screen;
    // Goes from wide to narrower and taller and back. The last size stays in force after the loop,
    // and screen, declared outside it, still describes it for the joystick.
    for (const auto& [width, height] : {std::pair{1280, 540}, {960, 720}, {1280, 720}, {1280, 540}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        game.resize(width, height);
        game.wait(100ms);
        screen = game.machine.display.visibleArea();
        const double barY = screen.yMin + 30;

        // The clock and the score.
        for (const engine::VisibleText& text : game.texts()) {
            const Point centre = text.bounds.centre();
            EXPECT_NEAR(centre.y, barY, 15) << text.text;
            // A colon marks the clock, expected in the middle; any other text is taken for the
            // score, 40 from the right edge.
            EXPECT_NEAR(centre.x,
                        text.text.find(':') != std::string::npos ? screen.centre().x : screen.xMax - 40, 30)
                << text.text;
        }
        // Before the first orblet only the last of the collected row shows the seventh.
        const Point lastCollected = findPicture(root, sheet.orblet(maze::orbletCount)).value();
        EXPECT_NEAR(lastCollected.x, screen.xMin + 240, 5);
        EXPECT_NEAR(lastCollected.y, barY, 5);
        const Point compass = findPicture(root, sheet.compassArrow()).value();
        EXPECT_LT(compass.x - screen.xMin, 100);
        EXPECT_LT(screen.yMax - compass.y, 200);
    }

    // The ball, at rest until now, follows the joystick where it is drawn, in whichever way is open.
    const Point joystick{screen.xMax - 125, screen.yMax - 115};
    bool hasRolled = false;
    // Up, right, down and left, because walls may block some of them; one way that moves the ball
    // is enough, and hasRolled keeps it.
    for (const Point push : {Point{0, -60}, {60, 0}, {0, 60}, {-60, 0}}) {
        game.drag(joystick, joystick + push, 100ms);
        game.wait(200ms);
        // The ball leaves a trail of itself.
        hasRolled = hasRolled || findPictures(root, sheet.orblet(0)).size() > 1;
    }
    EXPECT_TRUE(hasRolled);
}

} // namespace
} // namespace journeys
