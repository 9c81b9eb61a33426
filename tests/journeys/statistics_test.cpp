/*
 * Drives the city's statistics screen by taps on captions and icons, as a player would, and judges
 * it by the texts that come up. The fixture opens the screen, walks its tabs and pop-ups, and
 * holds the visible texts to one standard of layout, while the tests add what particular pages
 * must do. The state they share is the running game behind `player`; some tests write its
 * statistics directly to bring about a case. A page or pop-up has to be open before its captions
 * can be chosen, so the order of calls matters throughout.
 */
#include "city/grid/rebuild.hpp"
#include "journeys/journey.hpp"
#include "journeys/pictures_on_screen.hpp"

namespace journeys {
namespace {

using namespace plotmere;
using testing::HasSubstr;
using testing::Not;

struct StatisticsScreen : Journey {
    // The wait gives the page time to change before the next step reads its texts; tests that look
    // inside that change call tapText themselves.
    void choose(std::string_view text) {
        player->tapText(text);
        player->wait(400ms);
    }

    void open() {
        // The point is counted from the screen's origin, so it still meets the bar when the window
        // has another width. A failed ASSERT below leaves only this method, and the caller goes
        // on.
        player->tap({kit().screen.originX + 200, kit().screen.originY + 20});
        player->wait(500ms);
        ASSERT_TRUE(player->shows("demand in your city"));
    }

    /// Every text that has come up over those `beneath` is a proper one, inside the panel and clear of the
    /// rest.
    void expectTidy(std::string_view view, const std::vector<engine::VisibleText>& beneath) {
        SCOPED_TRACE(view);
        std::vector<engine::VisibleText> texts = player->texts();
        // What comes before the first tab is the city's, behind the screen.
        texts.erase(texts.begin(), std::ranges::find(texts, "OVERVIEW", &engine::VisibleText::text));
        std::erase_if(texts, [&](const engine::VisibleText& text) {
            // Texts that end above y = 90 are left out. The rest are matched with those beneath by
            // box alone, so a text whose wording changed in exactly the same box is passed over
            // too.
            return text.bounds.yMax < 90 ||
                   std::ranges::count(beneath, text.bounds, &engine::VisibleText::bounds);
        });
        // Without this, a pop-up that failed to open would pass, as the loop would have nothing to
        // check.
        EXPECT_FALSE(texts.empty());
        const Bounds window = kit().screen.bounds();
        for (auto text = texts.begin(); text != texts.end(); ++text) {
            // The word boundaries matter: "finance" contains "nan" and "information" contains
            // "inf", and both are proper texts.
            EXPECT_THAT(text->text, Not(testing::ContainsRegex("\\b(nan|inf)\\b|<>")));
            EXPECT_GE(text->bounds.xMin, window.xMin + 20) << text->text;
            EXPECT_LE(text->bounds.xMax, window.xMax - 20) << text->text;
            // Starting one past `text` compares a pair once and never a text with itself.
            for (auto other = text + 1; other != texts.end(); ++other) {
                // A line's box is a little taller than its letters.
                const Bounds shared = text->bounds.intersected(other->bounds);
                // An overlap 5 high passes and one 7 high fails, provided the boxes also share
                // some width.
                EXPECT_FALSE(shared.width() > 0 && shared.height() > 6)
                    << text->text << " and " << other->text;
            }
        }
    }

    /// Whatever the page's markers and CHANGE buttons open, with each sort tab of a list.
    void visitPopUps(std::string_view tab) {
        // Taken once, before anything is opened: the pop-ups close again, so the same texts and
        // opener points serve for all of them.
        const std::vector<engine::VisibleText> beneath = player->texts();
        std::vector<Point> openers = findFrames(*player, "info");
        for (const engine::VisibleText& text : beneath)
            if (text.text == "CHANGE")
                openers.push_back(text.bounds.centre());
        // The markers were added first and the CHANGE buttons after them, so this drops the last
        // CHANGE button when the city has no food. The list must not be empty here.
        if (tab == "TRADING" && gameStats().food == 0)
            openers.pop_back();

        for (const Point opener : openers) {
            player->tap(opener);
            player->wait(400ms);
            expectTidy(tab, beneath);
            // Not every pop-up is a list with sort tabs, so icons that are not on the screen are
            // skipped.
            for (const char* icon :
                 {"tabstrippeople", "tabstripjobs", "tabstripincome", "tabstriphappinesspercent",
                  "tabstrippollutionpercent", "tabstriphappiness", "tabstrippollution"})
                if (!findFrames(*player, icon).empty()) {
                    tapFrame(*player, icon);
                    expectTidy(icon, beneath);
                }
            // "close" shuts the pop-up, whereas "closetop" shuts the whole screen. Left open, the
            // pop-up could take the tap meant for the next opener.
            tapFrame(*player, "close");
        }
    }

    void visitEveryPage() {
        // On day 0 the screen has no "60 DAYS" tab, and the walk below needs it.
        gameStats().daysPlayed = 1;
        open();
        expectTidy("OVERVIEW", {});
        visitPopUps("OVERVIEW");
        // The order is a route through the screen, since a caption can be tapped only while it is
        // showing.
        for (const char* tab : {"UTILITIES", "EMPLOYMENT", "HAPPINESS", "ANALYTICS", "FINANCE", "COVERAGE",
                                "TRADING", "USAGE", "TRANSPORT", "60 DAYS",
                                // The topmost of two equal captions is the sub-tab's.
                                "ECOLOGY", "ECOLOGY", "TRANSPORT", "POWER"}) {
            choose(tab);
            expectTidy(tab, {});
            visitPopUps(tab);
        }
    }

    /// Opens the pop-up behind a row of a page, and closes it again.
    void expectPopUp(std::string_view row, std::string_view text) {
        // Read before the row is tapped, so that expectTidy judges only what the pop-up adds.
        const std::vector<engine::VisibleText> beneath = player->texts();
        choose(row);
        EXPECT_TRUE(player->shows(text)) << text;
        expectTidy(text, beneath);
        tapFrame(*player, "close");
        EXPECT_FALSE(player->shows(text)) << text;
    }

    /// Those of a graph of money, among others.
    std::ptrdiff_t dollarLabels() {
        // Only a leading dollar sign counts: "$500" does, "-$60" does not.
        return std::ranges::count_if(
            player->texts(), [](const engine::VisibleText& text) { return text.text.starts_with('$'); });
    }

    /// With a series of net worth to draw, whatever the town has recorded.
    drive::Driver& openSixtyDaysOfTheTown() {
        drive::Driver& game = playSample(bench::SampleCity::town);
        gameStats().daysPlayed = 1;
        gameStats().lastThirtyDays.assign(Series::netWorth, std::vector(DailySeries::maxDays, 5000.0));
        open();
        choose("60 DAYS");
        return game;
    }

    const ui::Kit& kit() { return player->game.base.kit; }
};

TEST_F(StatisticsScreen, EveryPageOfANewCityAndOfAnEmptyMapIsTidy) {
    drive::Driver& game = playNewCity();
    gameStats().daysPlayed = 0;
    open();
    EXPECT_FALSE(game.shows("60 DAYS"));
    tapFrame(game, "closetop");
    game.tap({400, 20});
    game.wait(500ms);
    EXPECT_TRUE(game.shows("city balance"));
    tapFrame(game, "closetop");
    visitEveryPage();
    tapFrame(game, "closetop");

    // The order counts: the tiles are emptied, then the buildings rebuilt, and only then the
    // statistics calculated from what is left.
    for (const TilePos at : wholeMap)
        city().city.buildings[at].occupant() = {};
    rebuildBuildings(city().city);
    city().simulation.statistics.reCalculateStats();
    game.wait(4s);
    // An empty city has zero totals, where a share or an average could turn into nan or inf;
    // expectTidy looks for those on the second walk.
    ASSERT_EQ(gameStats().residential, 0);
    visitEveryPage();
}

TEST_F(StatisticsScreen, AWiderWindowLaysTheOpenPageOutAgainToItsEdges) {
    drive::Driver& game = playNewCity();
    open();
    choose("FINANCE");
    // Takes in the city's own texts as well as the page's. The start value lies far left of any
    // text, so the first one replaces it.
    const auto rightmost = [&] {
        double edge = -1e9;
        for (const engine::VisibleText& text : game.texts())
            edge = std::max(edge, text.bounds.xMax);
        return edge;
    };
    const double before = rightmost();
    game.resize(1280, 540);
    game.wait(500ms);
    EXPECT_TRUE(game.shows("collected"));
    EXPECT_GT(rightmost(), before + 100);
    // The kit's bounds are read afresh, so the margins are checked against the new width.
    expectTidy("FINANCE", {});
}

TEST_F(StatisticsScreen, TheListsOfAMetropolisLeadToTheirBuildings) {
    // Has to be set before the game is launched by playSample.
    options.launch.width = 1280;
    drive::Driver& game = playSample(bench::SampleCity::metropolis);
    gameStats().advancedMode = true;
    visitEveryPage();
    choose("BUILDINGS");
    expectPopUp("sports", "polluting");
    choose("COVERAGE");
    expectPopUp("police", "no coverage");
    choose("FINANCE");
    expectPopUp("commercial", "level 0");
    expectPopUp("total", "income analysis");
    choose("OVERVIEW");
    choose("OVERVIEW");
    expectPopUp("you have", "how to balance your city");

    choose("60 DAYS");
    choose("residential");
    choose("total value");
    EXPECT_THAT(game.texts(), testing::Contains(testing::Field(&engine::VisibleText::text, HasSubstr("$"))));
    // The name was both the field's and a line's in the list, so its absence shows that the list
    // has closed and the field has changed.
    EXPECT_FALSE(game.shows("residential"));

    choose("ANALYTICS");
    choose("farming");
    tapFrame(game, "tabstrippollutionpercent");
    // Tapping a building in the list closes the screen and moves the camera; the wait lets it
    // arrive before the centre tile is read.
    game.tap({kit().screen.originX + 70, 250});
    game.wait(2s);
    EXPECT_NE(game.game.base.vistrel.overlayName(), request::CityStats::sceneName);
    const TilePos reached = city().camera.centreTile();
    EXPECT_EQ(city().city.tileStats[reached].building->type, BuildingType::farming);
}

TEST_F(StatisticsScreen, ATradeIsSavedAndThenPaid) {
    drive::Driver& game = playSample(bench::SampleCity::town);
    visitEveryPage();
    choose("TRADING");
    const Point changePower{850, 162};

    game.tap(changePower);
    game.wait(400ms);
    // Moves the slider but leaves by "close" instead of CONFIRM, so nothing may be sold.
    game.drag({145, 198}, {600, 198});
    tapFrame(game, "close");
    EXPECT_EQ(gameStats().powerSelling, 0);

    game.tap(changePower);
    game.wait(400ms);
    game.drag({145, 198}, {900, 198});
    // The amount to buy is typed as 2, then 0, and accepted with "yes1"; CONFIRM then applies both
    // the sale and the purchase.
    tapFrame(game, "calculator");
    choose("2");
    choose("0");
    tapFrame(game, "yes1");
    choose("CONFIRM");
    // Rounded up, so 12.3 to spare counts as 13; the later comparison allows a difference of 1.
    const double spare = std::ceil(gameStats().power - gameStats().powerRequired);
    ASSERT_GT(spare, 0);
    EXPECT_TRUE(game.shows("-$60"));
    choose("ECOLOGY");
    choose("POWER");
    EXPECT_TRUE(game.shows("20")) << "the page still lacks the power that is bought";

    play();
    EXPECT_NEAR(gameStats().powerSelling, spare, 1);
    EXPECT_EQ(gameStats().powerBuying, 20);
    player->waitUntil(
        "a trade", [&] { return gameStats().totalPowerSold > 0 && gameStats().totalPowerPurchased > 0; },
        400s);
    // Exactly one purchase of 20 has been made when the wait ends; a second would make it 40.
    EXPECT_EQ(gameStats().totalPowerPurchased, 20);

    gameStats().totalFoodCollected = 10;
    city().overlays.show(request::CityStats{request::CityStats::Page::trading});
    player->wait(500ms);
    choose("EXCHANGE NOW");
    EXPECT_EQ(player->game.base.vistrel.overlayName(), request::CityExchange::sceneName);
}

TEST_F(StatisticsScreen, TheIncomeAnalysisStaysUpUnderATouchOnItsPanel) {
    drive::Driver& game = playSample(bench::SampleCity::town);
    open();
    choose("FINANCE");
    choose("total");
    ASSERT_TRUE(game.shows("income analysis"));
    const Point centre = kit().screen.centre();
    // 320 to the right of the centre is still on the panel, while 200 below it, tapped next, is
    // outside and closes it.
    game.tap(centre + Point{320, 0});
    game.wait(400ms);
    EXPECT_TRUE(game.shows("income analysis"));
    game.tap(centre + Point{0, 200});
    game.wait(400ms);
    EXPECT_FALSE(game.shows("income analysis"));
}

TEST_F(StatisticsScreen, TheSeriesListGoesAsATouchOnItBeginsAndTheGraphFollowsLater) {
    drive::Driver& game = openSixtyDaysOfTheTown();
    choose("residential");
    ASSERT_TRUE(game.shows("commercial"));
    // Kept in a variable because the search returns an iterator into it.
    const std::vector<engine::VisibleText> shown = game.texts();
    const Point line = std::ranges::find(shown, "total value", &engine::VisibleText::text)->bounds.centre();
    // The touch is sent in two halves, which tapText would not allow, to look at the screen while
    // the finger is down.
    game.machine.input.sendTouch(TouchPhase::began, 0, line);
    game.wait(100ms);
    EXPECT_FALSE(game.shows("commercial")) << "the list is still there while the touch is held";
    EXPECT_EQ(dollarLabels(), 0);
    game.machine.input.sendTouch(TouchPhase::ended, 0, line);
    game.wait(150ms);
    EXPECT_GT(dollarLabels(), 0);
}

TEST_F(StatisticsScreen, TwoQuickChoicesOfASeriesBothDrawTheLast) {
    drive::Driver& game = openSixtyDaysOfTheTown();
    // Each name is first the field's, then, topmost, its line's in the list.
    game.tapText("residential");
    game.wait(150ms);
    // A tap takes two frames: the second choice comes some 150 ms after the first.
    game.tapText("total value");
    game.wait(20ms);
    // The field now bears this name, so the tap opens the list again for the second choice.
    game.tapText("total value");
    game.wait(60ms);
    game.tapText("residential");
    // The first choice's timer has run, the second's not yet.
    game.wait(100ms);
    // The first timer must draw residential, the latest choice, which has no dollar labels; a
    // graph of total value would show some here.
    EXPECT_EQ(dollarLabels(), 0);
    game.wait(200ms);
    EXPECT_EQ(dollarLabels(), 0);
}

} // namespace
} // namespace journeys
