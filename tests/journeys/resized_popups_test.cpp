#include "city/grid/tile_area.hpp"
#include "frame/core/catalogue.hpp"
#include "journeys/journey.hpp"
#include "journeys/local_site.hpp"
#include "journeys/pictures_on_screen.hpp"
#include "server/city_store.hpp"

#include <set>

namespace journeys {
namespace {

using namespace plotmere;

/// What a screen has open above itself while the window changes shape: the town, with a copy of it on the
/// data server to be found and visited.
class ResizedPopups : public Journey {
protected:
    struct Window {
        int width, height;
    };
    static constexpr Window wide{960, 540}, tall{1080, 1920};

    void playOnline(const std::function<void(bench::SampleGame&)>& change = {}) {
        useSettings(site.settings());
        playSample(bench::SampleCity::town, change);
        server::CityStore store(site.folder.path + "/server.db");
        site.uploadWithTwin(*player, store);
        player->wait(1s);
    }

    void resize(Window window) {
        player->resize(window.width, window.height);
        player->wait(800ms);
    }

    std::optional<engine::Point> placeOf(std::string_view text) const {
        for (const engine::VisibleText& shown : player->texts())
            if (shown.text == text)
                return shown.bounds.centre();
        return {};
    }

    /// The answer, if the question is there to be answered.
    void answer(std::string_view question, std::string_view button) {
        EXPECT_TRUE(player->shows(question)) << question;
        if (player->shows(question))
            player->tapText(button);
    }

    LocalSite site;
};

// The box, its dimmed screen and the screen under it are laid out for the new shape as the same screen opened
// at that size, while what has been typed stays to be typed on, and the answer reaches the screen shown.
TEST_F(ResizedPopups, ATextEntryKeepsWhatWasTypedAndTheScreenUnderItTakesTheNewShape) {
    playOnline();
    struct Case {
        const char* what;
        std::function<void()> open, openEntry;
        /// On the screen under the entry, to stand where a fresh opening at the new size puts it.
        std::optional<std::string_view> landmark;
        const char* typed;
        const char* more;
        /// Shown only once the entry has been answered.
        const char* result;
    };
    const auto openBuildMenu = [&] { tap(HudControl::build); };
    const std::vector<Case> cases{
        {"the build menu's search", openBuildMenu, [&] { tapFrame(*player, "searchsmall"); }, "caravan", "ca",
         "r", "car wash"},
        // The card is taken over with its new name, and the menu, which remembers the search, opens without
        // it.
        {"a building's new name", openBuildMenu,
         [&] {
             tapThumbnail("deluxe caravan");
             tapFrame(*player, "renameoff");
         },
         std::nullopt, "trailer", " home", "trailer home"},
        {"the leaderboards' search",
         [&] {
             tap(HudControl::leaderboard);
             waitFor("VISIT");
         },
         [&] { tapFrame(*player, "search"); }, "VIEWS", "twin", " peaks", "9m"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        resize(wide);
        test.open();
        test.openEntry();
        player->type(test.typed);
        resize(tall);
        ASSERT_TRUE(player->shows(test.typed));
        const std::optional<engine::Point> underEntry =
            test.landmark ? placeOf(*test.landmark) : std::optional<engine::Point>();
        player->type(test.more);
        player->key("enter");
        waitFor(test.result, 5s);
        EXPECT_FALSE(player->game.base.vistrel.isUserInput);
        city().overlays.close();
        player->wait(700ms);
        if (!test.landmark)
            continue;
        test.open();
        const std::optional<engine::Point> opened = placeOf(*test.landmark);
        ASSERT_TRUE(underEntry && opened) << *test.landmark;
        EXPECT_EQ(underEntry->y, opened->y) << *test.landmark;
        EXPECT_EQ(underEntry->x, opened->x) << *test.landmark;
        city().overlays.close();
        player->wait(700ms);
    }
}

// A leaderboard that fades away behind a visit's loading card stays away when the window changes shape.
TEST_F(ResizedPopups, AVisitResizedWhileItLoadsShowsNoLeaderboard) {
    playOnline();
    tap(HudControl::leaderboard);
    waitFor("VISIT");
    player->wait(400ms);
    player->tapText("VISIT");
    waitFor("loading, please wait...");
    player->resize(tall.width, tall.height);
    player->wait(150ms);
    EXPECT_TRUE(player->shows("loading, please wait..."));
    EXPECT_FALSE(player->shows("VISIT") || player->shows("pm rank"));
    waitForPlay();
    EXPECT_EQ(player->game.base.vistrel.overlayName(), "");
    EXPECT_EQ(gameStats().citiesVisited, 1);
}

// A question and a pop-over stay up across a change of the window's shape, the screen under them as it was,
// and their answer does what it would have done.
TEST_F(ResizedPopups, AQuestionOrAPopOverStaysUpUnansweredAndItsAnswerCounts) {
    playOnline([](bench::SampleGame& sample) { sample.gameStats.setMoney(1e9); });
    // Precious, since it costs gold, and at work.
    const TilePos balloons = findAround({100, 100}, [&](TilePos at) {
                                 const BuildingSpec* row = city().city.buildings[at].building;
                                 return row && row->name == "c143" && city().city.buildings[at].rt_jobs > 0 &&
                                        !city().city.buildings[at].warningDisplayed;
                             }).value();
    const auto info = [&](request::BuildingInfo::Mode mode) {
        city().overlays.show(request::BuildingInfo{balloons, mode});
        player->wait(700ms);
    };

    resize(wide);
    city().overlays.show(request::CityExchange{Currency::money});
    player->wait(700ms);
    player->drag({400, 345}, {900, 345});
    player->tapText("EXCHANGE NOW");
    player->wait(700ms);
    resize(tall);
    EXPECT_TRUE(player->shows("$5m")) << "the amount chosen is still under the question";
    answer("exchange now?", "YES");
    player->wait(2s);
    EXPECT_EQ(gameStats().goldExchangedForMoney, 50);

    resize(wide);
    info(request::BuildingInfo::Mode::info);
    player->tapText("UPGRADE");
    player->wait(400ms);
    player->tapText("MAXIMUM");
    player->wait(400ms);
    resize(tall);
    answer("+1  LEVEL", "UPGRADE");
    player->wait(700ms);
    EXPECT_EQ(city().city.buildings[balloons].upgrade, maxUpgrade);
    city().overlays.close();
    player->wait(700ms);

    resize(wide);
    city().world.view.eyeToolView = true;
    info(request::BuildingInfo::Mode::info);
    player->tapText("DELETE");
    player->wait(700ms);
    resize(tall);
    answer("confirm removal", "YES");
    player->wait(700ms);
    EXPECT_EQ(city().city.buildings[balloons].building, nullptr);
    EXPECT_EQ(player->game.base.vistrel.overlayName(), "");
}

// What a screen has drawn open over itself comes up again on the screen made afresh, as it stood, and its
// answer still counts.
TEST_F(ResizedPopups, APanelOpenOnAScreenComesBackAsItStoodAndStillAnswers) {
    // Nothing asks for a rating over the screens; the warehouse holds a precious building.
    playOnline([](bench::SampleGame& sample) {
        sample.gameStats.appRated = true;
        sample.gameStats.warehouse.init({{"pr3", {1}}}, 3);
    });
    const auto choose = [&](std::string_view text) {
        player->tapText(text);
        player->wait(400ms);
    };
    const auto openStatistics = [&](request::CityStats::Page page) {
        city().overlays.show(request::CityStats{page});
        player->wait(700ms);
    };
    const auto openTradeDialog = [&] {
        openStatistics(request::CityStats::Page::trading);
        player->tap({850, 162});
        player->wait(400ms);
    };
    const std::span<const BuildingSpec> rows = city().city.catalogue.getBuildings();
    const auto withChance =
        std::ranges::find_if(rows, [](const BuildingSpec& row) { return row.diamondChance > 0; });
    ASSERT_NE(withChance, rows.end());
    const std::string chanceText = fmt::format("{}%", withChance->diamondChance);
    struct Case {
        const char* what;
        std::function<void()> open;
        /// Of the panel, to be there after the change of shape.
        std::string landmark;
        /// Answers the panel, and sees that the answer counts.
        std::function<void()> answer;
    };
    const std::vector<Case> cases{
        {"the trade dialog, with the amount to sell",
         [&] {
             openTradeDialog();
             player->drag({145, 198}, {900, 198});
         },
         "sell your power ?",
         [&] {
             const double spare = std::ceil(gameStats().power - gameStats().powerRequired);
             ASSERT_GT(spare, 0);
             EXPECT_TRUE(player->shows(player->game.base.kit.commaValue(spare)));
             choose("CONFIRM");
             EXPECT_NEAR(gameStats().powerSelling, spare, 1);
         }},
        {"the keypad over the trade dialog",
         [&] {
             openTradeDialog();
             tapFrame(*player, "calculator");
             choose("2");
             choose("0");
         },
         "20",
         [&] {
             tapFrame(*player, "yes1");
             choose("CONFIRM");
             EXPECT_EQ(gameStats().powerBuying, 20);
         }},
        {"the income analysis",
         [&] {
             openStatistics(request::CityStats::Page::overview);
             choose("FINANCE");
             choose("total");
         },
         "income analysis",
         [&] {
             choose("CLOSE");
             EXPECT_FALSE(player->shows("income analysis"));
         }},
        {"how to balance the city",
         [&] {
             openStatistics(request::CityStats::Page::overview);
             choose("you have");
         },
         "how to balance your city",
         [&] {
             choose("CLOSE");
             EXPECT_TRUE(player->shows("demand in your city"));
         }},
        {"a list of buildings, sorted by pollution",
         [&] {
             openStatistics(request::CityStats::Page::overview);
             choose("ANALYTICS");
             choose("farming");
             tapFrame(*player, "tabstrippollutionpercent");
         },
         "in an ecology zone",
         [&] {
             choose("farming");
             EXPECT_FALSE(player->shows("in an ecology zone"))
                 << "a touch beside the buildings closes the list";
         }},
        {"the series chosen on the sixty days, with the list of them down",
         [&] {
             gameStats().daysPlayed = 1;
             openStatistics(request::CityStats::Page::overview);
             choose("60 DAYS");
             choose("residential");
             choose("total value");
             player->wait(400ms);
             choose("total value");
         },
         "food",
         [&] {
             player->tap(player->game.base.kit.screen.centre());
             player->wait(400ms);
             EXPECT_TRUE(player->shows("total value") && !player->shows("food"));
         }},
        {"the question before a stored building is deleted",
         [&] {
             city().overlays.show(request::CityWarehouse{});
             player->wait(700ms);
             tapThumbnail("level 1");
             choose("DELETE");
         },
         "confirm removal",
         [&] {
             choose("YES");
             EXPECT_EQ(gameStats().warehouse.getCountOfBuilding("pr3"), 0);
         }},
        {"the details of a reset",
         [&] {
             city().overlays.show(request::Settings{request::Settings::Page::reset});
             player->wait(700ms);
             // The hard reset's mark.
             player->tap({893, 326});
             player->wait(700ms);
         },
         "the game restarts at player level 1, with all resources and progress back where they began",
         [&] {
             choose("the game restarts at player level 1, with all resources and progress back where they "
                    "began");
             EXPECT_FALSE(
                 player->shows("the game restarts at player level 1, with all resources and progress "
                               "back where they began"));
         }},
        {"the diamond chance on a building's card",
         [&] {
             city().overlays.show(request::AddBuilding{.building = withChance->name});
             player->wait(700ms);
             choose(chanceText);
         },
         "when the building's contract is completed there is a " + chanceText +
             " chance the building will give you a diamond",
         [&] { EXPECT_TRUE(player->shows(chanceText)); }},
        {"the city map's transport menu, with the railway on",
         [&] {
             city().overlays.show(request::CityMap{});
             player->wait(3s);
             choose("transportation");
             choose("railway");
         },
         "tunnels",
         [&] {
             choose("subway");
             EXPECT_EQ(player->game.base.vistrel.overlayName(), request::CityMap::sceneName)
                 << "a touch on the menu goes to the menu, and not to the map";
         }},
        {"a building's card in the advisor",
         [&] {
             city().overlays.show(request::CityAdvisor{});
             player->wait(700ms);
             choose("BUILDINGS");
             player->tap({65, 250});
             player->wait(400ms);
         },
         "SHOW ME",
         [&] {
             choose("SHOW ME");
             EXPECT_EQ(player->game.base.vistrel.overlayName(), "");
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        resize(wide);
        test.open();
        ASSERT_TRUE(player->shows(test.landmark));
        resize(tall);
        EXPECT_TRUE(player->shows(test.landmark));
        if (player->shows(test.landmark))
            test.answer();
        city().overlays.close();
        player->wait(700ms);
    }
}

// The tabs chosen within a screen's page, as a row of pills, are chosen still on the screen made afresh.
TEST_F(ResizedPopups, TheTabsChosenWithinAPageStayChosen) {
    playOnline();
    struct Case {
        const char* what;
        std::function<void()> open;
        const char* tab;
    };
    const std::vector<Case> cases{
        {"the overview's utilities",
         [&] { city().overlays.show(request::CityStats{request::CityStats::Page::overview}); }, "UTILITIES"},
        {"the happiness opening's employment",
         [&] { city().overlays.show(request::CityStats{request::CityStats::Page::happiness}); },
         "EMPLOYMENT"},
        {"the ecology's power",
         [&] {
             city().overlays.show(request::CityStats{});
             player->wait(700ms);
             player->tapText("ECOLOGY");
         },
         "POWER"},
    };
    const auto shownTexts = [&] {
        std::set<std::string> shown;
        for (const engine::VisibleText& text : player->texts())
            shown.insert(text.text);
        return shown;
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        resize(wide);
        test.open();
        player->wait(700ms);
        const std::set<std::string> before = shownTexts();
        player->tapText(test.tab);
        player->wait(700ms);
        std::vector<std::string> onTab;
        std::ranges::set_difference(shownTexts(), before, std::back_inserter(onTab));
        ASSERT_FALSE(onTab.empty());
        resize(tall);
        for (const std::string& text : onTab)
            EXPECT_TRUE(player->shows(text)) << text;
        city().overlays.close();
        player->wait(700ms);
    }
}

// The reset wizard comes back on the step that it was on, with what was chosen, and the very landscape that
// it previewed is the one that the new city is given.
TEST_F(ResizedPopups, TheResetWizardKeepsItsStepAndItsChoices) {
    playOnline();
    resize(wide);
    city().overlays.show(request::Settings{request::Settings::Page::reset});
    player->wait(700ms);
    player->tapText("easy reset");
    player->wait(400ms);
    player->tapText("large river");
    tapFrame(*player, "next");
    tapFrame(*player, "texture35");
    resize(tall);
    ASSERT_TRUE(player->shows("easy reset  -  2 of 3"));
    tapFrame(*player, "next");
    player->wait(3s);
    resize(wide);
    ASSERT_TRUE(player->shows("easy reset  -  3 of 3"));
    player->tapText("CONFIRM");
    waitForPlay();
    player->wait(6s);
    EXPECT_EQ((city().city.buildings[{100, 100}].groundType), 35);
}

// The game's own advert keeps its picture over the whole window and its close button in the window's corner,
// whatever shape the window takes.
TEST_F(ResizedPopups, TheAdvertFollowsTheShapeOfTheWindow) {
    playOnline();
    const auto counting = [&] {
        return std::ranges::any_of(player->texts(), [](const engine::VisibleText& shown) {
            return shown.text.starts_with("your reward in");
        });
    };
    player->resize(2560, 1080);
    player->wait(800ms);
    city().overlays.show(request::CityExchange{});
    player->wait(700ms);
    const std::vector<engine::VisibleText> texts = player->texts();
    const auto offer = std::ranges::find_if(
        texts, [](const engine::VisibleText& shown) { return shown.text.ends_with(" remaining"); });
    ASSERT_NE(offer, texts.end());
    player->tap(offer->bounds.centre());
    player->wait(1s);
    ASSERT_TRUE(counting());
    resize(tall);
    const ScreenMetrics& screen = player->game.base.kit.screen;
    const std::vector<engine::Bounds> poster =
        findPictureBounds(player->machine.display.systemLayer(),
                          player->machine.display.textures().picture("images/loading.jpg"));
    ASSERT_EQ(poster.size(), 1U);
    EXPECT_LE(poster[0].xMin, screen.originX) << "the picture covers the window";
    EXPECT_GE(poster[0].xMax, screen.originX + screen.W);
    EXPECT_LE(poster[0].yMin, screen.originY);
    EXPECT_GE(poster[0].yMax, screen.originY + screen.H);
    player->tap(screen.centre() + engine::Point{screen.W / 2 - 36, 36 - screen.H / 2});
    player->wait(500ms);
    EXPECT_FALSE(counting());
}

// A drag of the perspective slider, which shows the city live behind the emptied screen, is ended by a change
// of the window's shape as by a lift of the finger: the screen comes back over the still city, the slider at
// the perspective chosen.
TEST_F(ResizedPopups, APerspectiveDragEndsWhenTheWindowChangesShape) {
    playOnline();
    resize(wide);
    city().overlays.show(request::Settings{request::Settings::Page::visual});
    player->wait(700ms);
    const TilePos centre = city().camera.centreTile();
    std::optional<engine::Point> slider;
    for (int turn = 0; turn < 20 && !slider; ++turn) {
        slider = placeOf("minimum");
        if (!slider || slider->y > 450) {
            slider.reset();
            player->drag({700, 300}, {700, 250});
            player->wait(300ms);
        }
    }
    ASSERT_TRUE(slider);
    engine::Input& input = player->machine.input;
    const engine::Point knob = *slider + engine::Point{0, 38};
    input.sendTouch(TouchPhase::began, 0, knob);
    player->wait(50ms);
    for (double x = knob.x; x < knob.x + 300; x += 30) {
        input.sendTouch(TouchPhase::moved, 0, {x, knob.y});
        player->wait(20ms);
    }
    ASSERT_FALSE(player->shows("perspective")) << "the screen makes way for the city";
    resize(tall);
    input.sendTouch(TouchPhase::ended, 0, {knob.x + 300, knob.y});
    player->wait(700ms);

    EXPECT_TRUE(player->shows("perspective") && player->shows("normal"));
    EXPECT_LT(gameStats().yScaleOffset, 0.95);
    EXPECT_EQ(city().camera.centreTile(), centre);
    EXPECT_EQ(city().world.layers.masterDisplayGroup.alpha(), 0) << "the city is still behind the screen";
}

} // namespace
} // namespace journeys
