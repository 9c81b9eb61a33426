#include "journeys/journey.hpp"
#include "journeys/pictures_on_screen.hpp"

namespace plotmere {
namespace {

using namespace std::chrono_literals;

using CityBarsJourney = journeys::Journey;

TEST_F(CityBarsJourney, TheBarsKeepToTheEdgesOfEveryWindow) {
    using enum HudControl;
    drive::Driver& game = playNewCity();
    for (const auto& [width, height] : {std::pair{1280, 540}, {960, 720}, {960, 540}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        game.resize(width, height);
        game.wait(100ms);
        const Bounds screen = game.machine.display.visibleArea();
        double last = screen.xMin - theme::iconSize / 2;
        for (const HudControl control :
             {build, transport, terrain, eyeTool, grid, help, advisor, stats, warehouse, menu, leaderboard}) {
            const Point place = city().hud.bottomBar.button(control).localToContent();
            EXPECT_NEAR(place.y, screen.yMax - 35, 1);
            EXPECT_GE(place.x - std::exchange(last, place.x), theme::iconSize);
        }
        EXPECT_NEAR(last, screen.xMax - 70, 20);
        const Point money = city().hud.topBar.iconPosition(Currency::money);
        EXPECT_NEAR(money.x, screen.xMax - 150, 20);
        EXPECT_NEAR(money.y, screen.yMin, 5);
    }
}

TEST_F(CityBarsJourney, AWarningLeadsToTheFirstBuildingThatItIsAbout) {
    drive::Driver& game = playSample(bench::SampleCity::town);
    const Point line{480, 440};
    const auto warn = [&] {
        city().messages.addMessage({.text = "no road", .duration = 5s, .warning = WarningKind::noroad});
        game.tap(line);
    };
    game.look({30, 30}, 0.5);
    warn();
    EXPECT_TRUE(game.shows("no road")) << "every building has its road";

    std::vector<TilePos> roadside;
    for (const TilePos at : wholeMap)
        if (const BuildingSpec* row = city().city.buildings[at].building; row && row->needsRoad)
            roadside.push_back(at);
    for (const TilePos at : {roadside[40], roadside.back()})
        city().city.buildings[at].hasRoad = false;
    warn();
    EXPECT_FALSE(game.shows("no road"));
    EXPECT_EQ(city().camera.zoom(), Camera::defaultZoom);
    EXPECT_EQ(city().camera.centreTile(), roadside[40]);
}

// The message bar lies beneath the side icons, so a picture at its left end moves out from under the lowest
// one, and no further.
TEST_F(CityBarsJourney, AMessagePictureStandsAtTheBarsLeftEndOrJustClearOfTheSideIconThere) {
    drive::Driver& game = playNewCity();
    SideIcons& icons = city().hud.sideIcons;
    game.waitUntil("the side icons", [&] { return icons.lowestLeftIconEdge().has_value(); });
    const ScreenMetrics& screen = game.game.base.kit.screen;
    const auto show = [&](const Announcement& message) {
        city().messages.addMessage(message);
        game.wait(100ms);
        engine::Bounds line, plus;
        for (const engine::VisibleText& shown : game.texts()) {
            if (shown.text == "+")
                plus = shown.bounds;
            if (shown.text == message.text)
                line = shown.bounds;
        }
        return std::pair{line, plus};
    };
    const auto warning = [&] {
        show({.text = "no power", .warning = WarningKind::nopower});
        for (const Point at : journeys::findFrames(game, "popupnopower"))
            if (std::abs(at.y - (screen.originY + screen.H - 100)) < 1)
                return at;
        return Point{};
    };

    const double edge = icons.lowestLeftIconEdge().value();
    EXPECT_NEAR(warning().x - 30, edge, 0.5);
    const auto [line, plus] =
        show({.text = "jobs. build more businesses to employ them.", .building = "c178"});
    EXPECT_NEAR(plus.xMin, edge, 0.5);
    EXPECT_GT(line.xMin, plus.xMax + 45) << "the text starts beyond the building's picture";

    icons.removeBonusBuildingIcon();
    icons.showSecureCityIcon(false);
    EXPECT_NEAR(warning().x, screen.originX + 50, 0.5);
}

TEST_F(CityBarsJourney, OnlyAnAdvertThatStartedIsPaidAtTheNextStart) {
    playNewCity();
    const double gold = gameStats().getGold();
    const auto goldAfterARestart = [&] {
        player->quit();
        play().wait(11s);
        return gameStats().getGold();
    };
    EXPECT_FALSE(city().adverts.startRewardedAdvert()) << "there is none offline";
    EXPECT_EQ(goldAfterARestart(), gold);

    gameStats().notRewardedForAdView = true;
    EXPECT_EQ(goldAfterARestart(), gold + 1);
    EXPECT_EQ(goldAfterARestart(), gold + 1);
}

TEST_F(CityBarsJourney, TheTrafficLeavesForTheCityMapAndComesBackTheSame) {
    drive::Driver& game = playSample(bench::SampleCity::town);
    const auto movers = [&] {
        const TrafficCounts counts = city().traffic.counts();
        return std::tuple(counts.totalCars + counts.totalTrucks, counts.totalTrains, counts.totalMonorail,
                          counts.yachts, counts.ships, counts.helicopters, counts.aeroplanes);
    };
    const auto none = movers();
    game.wait(500ms);
    const auto all = movers();
    ASSERT_NE(all, none);

    tap(HudControl::menu);
    tap(HudControl::cityMap);
    game.wait(3s);
    EXPECT_EQ(movers(), none);
    game.key("back");
    game.wait(500ms);
    EXPECT_EQ(movers(), all);
}

} // namespace
} // namespace plotmere
