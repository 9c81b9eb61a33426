/*
 * Drives a running city by taps, waits and window sizes, then compares what is drawn with
 * positions worked out from the visible area or the screen metrics. A test starts a city with
 * playNewCity, playSample or playTutorial and keeps the returned driver; city() and gameStats()
 * reach into the same running game to set up or read what a tap cannot. Messages go in through
 * city().messages and are read back from game.texts(). Positions are read after a wait, since
 * layout and fades need game time to pass.
 */
#include "journeys/journey.hpp"
#include "journeys/pictures_on_screen.hpp"

namespace plotmere {
namespace {

using namespace std::chrono_literals;

using CityBarsJourney = journeys::Journey;

TEST_F(CityBarsJourney, TheBarsKeepToTheEdgesOfEveryWindow) {
    using enum HudControl;
    drive::Driver& game = playNewCity();
    // Wider, then taller, then 960 by 540, all in one run, so the bars must follow both growing
    // and shrinking windows.
    for (const auto& [width, height] : {std::pair{1280, 540}, {960, 720}, {960, 540}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        game.resize(width, height);
        game.wait(100ms);
        const Bounds screen = game.machine.display.visibleArea();
        // Half an icon outside the left edge, so the first gap check asks that the first button's
        // centre be at least half an icon inside the screen.
        double last = screen.xMin - theme::iconSize / 2;
        for (const HudControl control :
             {build, transport, terrain, eyeTool, grid, help, advisor, stats, warehouse, menu, leaderboard}) {
            const Point place = city().hud.bottomBar.button(control).localToContent();
            EXPECT_NEAR(place.y, screen.yMax - 35, 1);
            // std::exchange yields the previous button's x while storing this one. The list above
            // must therefore run from left to right: two controls in the wrong order would give a
            // negative gap.
            EXPECT_GE(place.x - std::exchange(last, place.x), theme::iconSize);
        }
        // After the loop `last` holds the x of the rightmost control.
        EXPECT_NEAR(last, screen.xMax - 70, 20);
        const Point money = city().hud.topBar.iconPosition(Currency::money);
        EXPECT_NEAR(money.x, screen.xMax - 150, 20);
        EXPECT_NEAR(money.y, screen.yMin, 5);
    }
}

TEST_F(CityBarsJourney, AWarningLeadsToTheFirstBuildingThatItIsAbout) {
    drive::Driver& game = playSample(bench::SampleCity::town);
    const Point line{480, 440};
    // The tap follows the message at once and lands on its line, so what the test sees afterwards
    // is the answer to the tap, not the message running out after its 5 s.
    const auto warn = [&] {
        city().messages.addMessage({.text = "no road", .duration = 5s, .warning = WarningKind::noroad});
        game.tap(line);
    };
    // Puts the camera at a known tile and zoom, so that the checks at the end measure where the
    // tapped warning has taken it.
    game.look({30, 30}, 0.5);
    warn();
    EXPECT_TRUE(game.shows("no road")) << "every building has its road";

    // Filled in the order of wholeMap, which gives "first" its meaning below. A tile without a
    // building has a null row, hence the test before needsRoad. The town must have more than 41
    // such buildings for entry 40 to exist and differ from the last.
    std::vector<TilePos> roadside;
    for (const TilePos at : wholeMap)
        if (const BuildingSpec* row = city().city.buildings[at].building; row && row->needsRoad)
            roadside.push_back(at);
    // Two buildings lose their road, so the tap has a choice: the camera must go to entry 40, the
    // earlier in map order, and not to the last.
    for (const TilePos at : {roadside[40], roadside.back()})
        city().city.buildings[at].hasRoad = false;
    warn();
    EXPECT_FALSE(game.shows("no road"));
    EXPECT_EQ(city().camera.zoom(), Camera::defaultZoom);
    EXPECT_EQ(city().camera.centreTile(), roadside[40]);
}

/// Shows the message, and returns its text wherever it is drawn.
std::vector<engine::VisibleText> showMessage(drive::Driver& game, const Announcement& message) {
    game.city().messages.addMessage(message);
    // Lets the game lay out and draw the message before the texts are collected.
    game.wait(100ms);
    std::vector<engine::VisibleText> shown;
    // Compares the whole text, so the result is empty if the message is not drawn, or is drawn
    // only in pieces.
    std::ranges::copy_if(game.texts(), std::back_inserter(shown),
                         [&](const engine::VisibleText& text) { return text.text == message.text; });
    return shown;
}

// The message comes over the bars, side icons and all, with its picture at the bar's left end.
TEST_F(CityBarsJourney, AMessageLiesOverTheSideIconsWithItsPictureAtTheBarsLeftEnd) {
    drive::Driver& game = playNewCity();
    const auto isCountdown = [](const engine::VisibleText& text) {
        return text.text.find(" : ") != std::string::npos;
    };
    // The bonus building has to be there first, as the check of the drawing order below needs its
    // countdown in the list.
    game.waitUntil("the bonus building's countdown",
                   [&] { return std::ranges::any_of(game.texts(), isCountdown); });
    const ScreenMetrics& screen = game.game.base.kit.screen;
    // The height at which messages are centred, 100 above the bottom edge: with an origin of 0 and
    // a height of 540 this is 440, where the warning test taps.
    const double barY = screen.originY + screen.H - 100;

    showMessage(game, {.text = "no power", .warning = WarningKind::nopower});
    const std::vector<Point> warnings = journeys::findFrames(game, "popupnopower");
    // Has to stop the test on failure, because the next lines read warnings[0].
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_NEAR(warnings[0].x, screen.originX + 50, 0.5);
    EXPECT_NEAR(warnings[0].y, barY, 0.5);
    // One copy serves both searches, as iterators can be compared only within the same vector.
    // Texts come in drawing order, so a greater position means drawn on top.
    const std::vector<engine::VisibleText> texts = game.texts();
    EXPECT_GT(std::ranges::find(texts, "no power", &engine::VisibleText::text),
              std::ranges::find_if(texts, isCountdown))
        << "the message is drawn after the countdown under the bonus building";

    const std::string advice = "jobs. build more businesses to employ them.";
    showMessage(game, {.text = advice, .building = "c178"});
    engine::Bounds line, plus;
    for (const engine::VisibleText& shown : game.texts()) {
        if (shown.text == "+")
            plus = shown.bounds;
        if (shown.text == advice)
            line = shown.bounds;
    }
    EXPECT_NEAR(plus.centre().x, screen.originX + 70 - 30, 5);
    EXPECT_NEAR(line.centre().x, screen.centre().x, 1) << "nothing at the left end is in its way";
}

// Laid out for the window, whatever it was when the message came.
TEST_F(CityBarsJourney, AMessageFollowsAChangeOfTheWindowAsTheBarsDo) {
    drive::Driver& game = playNewCity();
    // Held by reference: the loop relies on reading the figures of the window as last resized, not
    // those of the start.
    const ScreenMetrics& screen = game.game.base.kit.screen;
    const std::string advice = "jobs. build more businesses to employ them.";
    // A duration of 60 s outlasts the loop, so the same message is seen in all three windows and
    // is never laid out afresh by being added again.
    showMessage(game, {.text = advice, .duration = 60s, .building = "c178"});
    for (const auto& [width, height] : {std::pair{1280, 540}, {960, 720}, {960, 540}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        game.resize(width, height);
        game.wait(100ms);
        const double barY = screen.originY + screen.H - 100;
        std::optional<engine::Bounds> band;
        // Walks the tree down to its leaves and takes those 40 high and centred on the message
        // line as parts of the band. Their union counts, so a band made of pieces from 0 to 500
        // and from 500 to 1280 is measured as 0 to 1280.
        const std::function<void(const Node&)> findBand = [&](const Node& node) {
            if (const Group group = node.asGroup()) {
                for (const Node& child : group.children())
                    findBand(child);
            } else if (const Bounds drawn = node.contentBounds();
                       std::abs(drawn.height() - 40) < 0.5 && std::abs(drawn.centre().y - barY) < 0.5) {
                band = band ? band->united(drawn) : drawn;
            }
        };
        findBand(city().world.layers.uiDisplayGroup);
        ASSERT_TRUE(band);
        EXPECT_NEAR(band->xMin, screen.originX, 0.5);
        EXPECT_NEAR(band->xMax, screen.originX + screen.W, 0.5);
        for (const engine::VisibleText& shown : game.texts()) {
            if (shown.text == "+") {
                EXPECT_NEAR(shown.bounds.centre().x, screen.originX + 70 - 30, 5);
            } else if (shown.text == advice) {
                EXPECT_NEAR(shown.bounds.centre().x, screen.centre().x, 1);
                EXPECT_NEAR(shown.bounds.centre().y, barY, 5);
            }
        }
    }
}

// The tutorial's guide stands over the left end of the bar. While she is there a message keeps clear of her
// picture, on a narrow screen by moving right, also when she comes while it shows; else, and from the moment
// she goes, it is centred.
TEST_F(CityBarsJourney, AMessageDuringTheTutorialKeepsClearOfTheGuideWhileSheShows) {
    drive::Driver& game = playTutorial();
    const ScreenMetrics& screen = game.game.base.kit.screen;
    const engine::Picture guidePicture = game.machine.display.textures().picture("images/tutorial.png");
    // Searches the tutorial's layer for a node showing the guide's picture and returns its bounds,
    // or nothing when she is not drawn, which the later steps use to tell that she has gone.
    const auto guide = [&] {
        std::optional<engine::Bounds> drawn;
        const std::function<void(const engine::Node&)> find = [&](const engine::Node& node) {
            if (engine::Image(node).picture() == guidePicture)
                drawn = node.contentBounds();
            for (const engine::Node& child : node.asGroup().children())
                find(child);
        };
        find(city().world.layers.tutorialDisplayGroup);
        return drawn;
    };
    const std::string award = "new achievement (cut the ribbon, level 1). you have been awarded $100";
    const auto line = [&] {
        std::optional<engine::Bounds> found;
        for (const engine::VisibleText& shown : game.texts())
            if (shown.text == award)
                found = shown.bounds;
        return found;
    };
    // Resizes before adding the message, so that it is laid out for the new width from the start.
    const auto show = [&](int width) {
        game.resize(width, 540);
        game.wait(100ms);
        showMessage(game, {.text = award, .duration = 6s});
    };
    const auto expectInTheBar = [&](const engine::Bounds& text) {
        EXPECT_LE(text.xMax, screen.originX + screen.W);
        EXPECT_LE(text.height(), 40) << "on one line";
    };
    // ASSERT_TRUE returns from this lambda only, so after a failure here the test still goes on to
    // its next step.
    const auto expectClearOfTheGuide = [&] {
        const std::optional<engine::Bounds> text = line(), her = guide();
        ASSERT_TRUE(text && her);
        EXPECT_GE(text->xMin, her->xMax);
        expectInTheBar(*text);
    };
    const auto expectCentred = [&] {
        const std::optional<engine::Bounds> text = line();
        ASSERT_TRUE(text);
        EXPECT_NEAR(text->centre().x, screen.centre().x, 1);
        expectInTheBar(*text);
    };

    show(960);
    {
        SCOPED_TRACE("a text step at 960");
        expectClearOfTheGuide();
    }
    // At 1280 there is room enough for a centred line to clear the guide, so both checks must
    // hold; at 960 only the first is asked.
    show(1280);
    {
        SCOPED_TRACE("a text step at 1280");
        expectClearOfTheGuide();
        expectCentred();
    }
    // The message from the 1280 step is still up, well within its 6 s, and must move aside as the
    // window narrows.
    game.resize(960, 540);
    game.wait(100ms);
    {
        SCOPED_TRACE("the guide comes again at 960");
        expectClearOfTheGuide();
    }

    // A message in the moments between the tap on her line and the step that follows, which has no guide.
    readTutorialUntil(2);
    game.tap({480, 100});
    game.wait(200ms);
    city().messages.addMessage({.text = award, .duration = 6s});
    // At 250 ms after the tap the guide is still drawn, so the new message must avoid her. By 450
    // ms, after the next wait, step 3 has come, she is gone and the same message must have moved
    // to the centre.
    game.wait(50ms);
    {
        SCOPED_TRACE("as the guide is about to go at 960");
        expectClearOfTheGuide();
    }
    game.wait(200ms);
    {
        SCOPED_TRACE("once she has gone at 960");
        EXPECT_EQ(gameStats().tutorialStep, 3);
        EXPECT_FALSE(guide());
        expectCentred();
    }

    readTutorialUntil(3);
    show(960);
    {
        SCOPED_TRACE("an action step at 960");
        EXPECT_FALSE(guide());
        expectCentred();
    }
    // Moves to the next step by hand while the message of the action step is still up, so the
    // guide arrives beside a line that was centred.
    ++gameStats().tutorialStep;
    city().tutorial.showTutorialStep();
    game.wait(100ms);
    {
        SCOPED_TRACE("the guide comes on the next text step");
        expectClearOfTheGuide();
    }
}

TEST_F(CityBarsJourney, OnlyAnAdvertThatStartedIsPaidAtTheNextStart) {
    playNewCity();
    const double gold = gameStats().getGold();
    // Quits, starts again, and reads the gold from the new run after 11 s, which leaves time for a
    // payment at the start.
    const auto goldAfterARestart = [&] {
        player->quit();
        play().wait(11s);
        return gameStats().getGold();
    };
    EXPECT_FALSE(city().adverts.startRewardedAdvert()) << "there is none offline";
    EXPECT_EQ(goldAfterARestart(), gold);

    // Set by hand, since no advert can start offline. The mark has to survive the quit to be paid
    // at the next start.
    gameStats().notRewardedForAdView = true;
    EXPECT_EQ(goldAfterARestart(), gold + 1);
    // Still one more than at first, not two: the payment uses up the mark.
    EXPECT_EQ(goldAfterARestart(), gold + 1);
}

TEST_F(CityBarsJourney, TheTrafficLeavesForTheCityMapAndComesBackTheSame) {
    drive::Driver& game = playSample(bench::SampleCity::town);
    const auto movers = [&] {
        const TrafficCounts counts = city().traffic.counts();
        return std::tuple(counts.totalCars + counts.totalTrucks, counts.totalTrains, counts.totalMonorail,
                          counts.yachts, counts.ships, counts.helicopters, counts.aeroplanes);
    };
    // Counted before any game time has passed, as the figure to expect while the traffic is away.
    const auto none = movers();
    game.wait(500ms);
    const auto all = movers();
    // Without this the later comparisons would prove nothing, as an empty town would match itself
    // throughout.
    ASSERT_NE(all, none);

    tap(HudControl::menu);
    tap(HudControl::cityMap);
    game.wait(3s);
    EXPECT_EQ(movers(), none);
    game.key("back");
    // The same 500 ms that the traffic had at the start, so the two counts are comparable.
    game.wait(500ms);
    EXPECT_EQ(movers(), all);
}

} // namespace
} // namespace plotmere
