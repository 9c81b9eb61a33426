#include "city/grid/construction.hpp"
#include "city/grid/placement.hpp"
#include "city/grid/rebuild.hpp"
#include "engine/graphics/pixels.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "journeys/journey.hpp"
#include "journeys/local_site.hpp"
#include "journeys/pictures_on_screen.hpp"
#include "screens/city_map/map_fit.hpp"
#include "screens/city_map/transport_layers.hpp"

namespace journeys {
namespace {

using namespace plotmere;
using bench::SampleCity;
using testing::Not;

struct AdvisorScreens : Journey {
    void choose(std::string_view text) {
        player->tapText(text);
        player->wait(600ms);
    }

    void tapAt(engine::Point point) {
        player->tap(point);
        player->wait(600ms);
    }

    void open(HudControl control) {
        // Or the request for a rating would come up after the sample's first rewards.
        gameStats().appRated = true;
        player->waitUntil("the bars", [this] { return city().hud.hudReady && kit().vistrel.canOverlay; });
        player->wait(500ms);
        if (control != HudControl::advisor)
            tap(HudControl::menu);
        tap(control);
        player->wait(control == HudControl::cityMap ? 1500ms : 300ms);
    }

    void close() { tapFrame(*player, "closetop"); }

    /// The texts from `first` upwards are sound, lie on the screen and keep clear of each other.
    void expectTidy(std::string_view first) {
        std::vector<engine::VisibleText> texts = player->texts();
        texts.erase(texts.begin(), std::ranges::find(texts, first, &engine::VisibleText::text));
        ASSERT_FALSE(texts.empty()) << first;
        const engine::Bounds screen = kit().screen.bounds();
        for (auto text = texts.begin(); text != texts.end(); ++text) {
            EXPECT_THAT(" " + text->text + " ", Not(testing::ContainsRegex("[^a-z](nan|inf)[^a-z]|<>")));
            EXPECT_TRUE(text->bounds.xMin >= screen.xMin && text->bounds.xMax <= screen.xMax) << text->text;
            for (auto other = texts.begin(); other != text; ++other)
                EXPECT_FALSE(text->bounds.contains(other->bounds.centre()))
                    << text->text << " | " << other->text;
        }
    }

    void openEveryPage() {
        open(HudControl::advisor);
        expectTidy("ADVISOR");
        for (const char* tab : {"HISTORY", "BUILDINGS"}) {
            choose(tab);
            expectTidy("ADVISOR");
        }
        tapAt(firstPicture(gameStats().residential > 0));
        expectTidy("price");
        tapFrame(*player, "close");
        choose("all");
        expectTidy("all");
        // The list goes as the touch begins, and the tap that ends it lands on a picture.
        const std::vector<engine::VisibleText> texts = player->texts();
        const engine::Point sports =
            std::ranges::find(texts.rbegin(), texts.rend(), "sports", &engine::VisibleText::text)
                ->bounds.centre();
        player->drag(sports, sports, 200ms);
        player->wait(600ms);
        EXPECT_FALSE(player->shows("price"));
        expectTidy("ADVISOR");
        if (gameStats().buildingsWithWarnings > 0) {
            choose("WARNINGS");
            expectTidy("ADVISOR");
        }
        close();
        open(HudControl::achievements);
        expectTidy("ACHIEVEMENTS");
        choose("CHALLENGES");
        expectTidy("ACHIEVEMENTS");
        choose("SHOW ME");
        player->wait(1s);
        expectTidy("ACHIEVEMENTS");
        close();
        open(HudControl::cityMap);
        expectTidy("city map");
        choose("transportation");
        for (const LayerLook& layer : layerLooks)
            choose(layer.name);
        player->wait(500ms);
        expectTidy("roads");
        player->key("back");
        EXPECT_EQ(overlay(), "");
    }

    /// The town without trash collection, and with a power plant away from its roads, which this gives.
    TilePos playTownWithWarnings() {
        TilePos stranded;
        playSample(SampleCity::town, [&](bench::SampleGame& sample) {
            for (const TilePos tile : wholeMap)
                if (const BuildingSpec* row = sample.city.buildings[tile].building; row && row->trash > 0)
                    removeBuilding(sample.city, tile);
            const BuildingSpec& plant = *sample.catalogue.getBuilding("u7");
            stranded = getFreeTile(sample.city, {plant}, {30, 100}).value();
            placeBuilding(sample.city, stranded, plant, false, sample.gameStats.gameTime);
        });
        return stranded;
    }

    /// The open overlay's, the last one made; the city's bars lie under it.
    engine::Node overlayView() {
        const auto views = kit().vistrel.stage.children();
        const auto view = std::ranges::find_if(views.rbegin(), views.rend(), [](const engine::Node& node) {
            return node.asGroup().childCount() > 0;
        });
        return view == views.rend() ? engine::Node() : *view;
    }

    /// Where the foot of a list fades into the panel.
    std::vector<engine::Bounds> fadeStrips() {
        const engine::Gradient fade{theme::UIColour3Transparent, theme::UIColour3};
        return findShown(overlayView(), [&](const engine::Node& node) { return node.gradient() == fade; });
    }

    /// Where the city map shows, in content points, as the player sees it: down the screen's middle from the
    /// last row of the title band, and across at half the map's height. The band is as dark as the backdrop
    /// but lets the map show through.
    engine::Bounds shownMap() {
        const engine::Pixels screen = player->machine.display.captureScreen();
        const engine::Rgba backdrop = premultiplied(Colour::grey(0.2));
        const auto isMap = [&](int x, int y) { return screen.at(x, y) != backdrop; };
        const ScreenMetrics& metrics = kit().screen;
        const double perPoint = screen.width / metrics.W;
        const int middle = screen.width / 2;
        int top = static_cast<int>(std::lround(40 * perPoint)) - 1;
        while (top < screen.height - 1 && !isMap(middle, top))
            ++top;
        int bottom = screen.height - 1;
        while (bottom > top && !isMap(middle, bottom))
            --bottom;
        const int across = (top + bottom) / 2;
        int left = 0, right = screen.width - 1;
        while (left < middle && !isMap(left, across))
            ++left;
        while (right > middle && !isMap(right, across))
            --right;
        const auto point = [&](int x, int y) {
            return engine::Point{metrics.originX + x / perPoint, metrics.originY + y / perPoint};
        };
        const engine::Point topLeft = point(left, top), bottomRight = point(right + 1, bottom + 1);
        return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    }

    const ui::Kit& kit() { return player->game.base.kit; }
    std::string_view overlay() { return kit().vistrel.overlayName(); }
    /// The first picture of the left list or of the right one.
    engine::Point firstPicture(bool isInCity) {
        return {isInCity ? kit().screen.originX + 65 : kit().screen.centre().x + 45, 250};
    }
};

TEST_F(AdvisorScreens, OpenOnANewCityAndOnAnEmptyMap) {
    playNewCity();
    openEveryPage();

    for (const TilePos tile : wholeMap)
        if (city().city.buildings[tile].building)
            removeBuilding(city().city, tile);
    rebuildBuildings(city().city);
    city().simulation.statistics.reCalculateStatsFull({});
    player->waitUntil("the statistics", [this] { return gameStats().residential == 0; });
    openEveryPage();
}

TEST_F(AdvisorScreens, OpenOnTheMetropolisOnAWideScreen) {
    options.launch.width = 1280;
    playSample(SampleCity::metropolis);
    openEveryPage();

    // At its end, the long list of the city's buildings stands clear of the count laid over its foot.
    open(HudControl::advisor);
    choose("BUILDINGS");
    const auto texts = player->texts();
    const auto footer = std::ranges::find_if(texts, [](const engine::VisibleText& text) {
        return std::isdigit(text.text[0]) && text.text.ends_with(" buildings");
    });
    ASSERT_NE(footer, texts.end());
    const engine::Point foot = footer->bounds.centre();
    for (int swipe = 0; swipe < 40; ++swipe)
        player->drag(foot - engine::Point{0, 60}, foot - engine::Point{0, 360}, 100ms);
    player->wait(3s);
    const engine::Bounds count = engine::Bounds::around(foot, {300, 35});
    // A building's picture, not a panel behind the list.
    EXPECT_THAT(findShown(overlayView(),
                          [&](const engine::Node& node) {
                              const engine::Bounds bounds = node.contentBounds();
                              return engine::Image(node).picture() && bounds.width() < 200 &&
                                     bounds.overlaps(count);
                          }),
                testing::IsEmpty());
}

TEST_F(AdvisorScreens, TheAdvisorLeadsToWhatItSpeaksOf) {
    LocalSite site;
    useSettings(site.settings());
    const TilePos stranded = playTownWithWarnings();
    player->game.base.dataServer.logBuilding("r186", 0, 77, 0);
    player->game.base.dataServer.logBuilding("-u8", 0, 0, 0);
    gameStats().logMessage("a fire has broken out", static_cast<double>(player->clock.unixTime()));

    open(HudControl::advisor);
    expectTidy("ADVISOR");
    choose("FIX IT");
    EXPECT_EQ(overlay(), request::AddBuilding::sceneName);
    EXPECT_TRUE(player->shows(city().city.catalogue.getBuilding("u16")->displayName));
    player->key("back");

    open(HudControl::advisor);
    choose("WARNINGS");
    expectTidy("ADVISOR");
    tapAt({500, 180});
    EXPECT_EQ(overlay(), "");
    EXPECT_LE(std::abs(city().camera.centreTile().x - stranded.x), 3);

    open(HudControl::advisor);
    choose("HISTORY");
    EXPECT_TRUE(player->shows("a fire has broken out"));
    expectTidy("ADVISOR");
    choose("BUILDINGS");
    waitFor("77 gold");
    expectTidy("ADVISOR");
    const auto texts = player->texts();
    tapAt({kit().screen.originX + 222,
           std::ranges::find(texts, "77 gold", &engine::VisibleText::text)->bounds.centre().y});
    expectTidy("price");
    tapAt({50, 300});
    EXPECT_FALSE(player->shows("price"));
    close();

    open(HudControl::advisor);
    choose("BUILDINGS");
    choose("all");
    expectTidy("all");
    choose("utilities");
    EXPECT_FALSE(player->shows("price")) << "the touch that chose went through to a picture";
    expectTidy("ADVISOR");
    tapAt(firstPicture(true));
    choose("SHOW ME");
    EXPECT_EQ(overlay(), "");
    EXPECT_TRUE(tilesAround(city().camera.centreTile(), 1).any([&](TilePos tile) {
        const BuildingSpec* row = city().city.tileStats[tile].building;
        return row && row->type == BuildingType::utilities;
    }));

    open(HudControl::advisor);
    choose("BUILDINGS");
    tapAt(firstPicture(false));
    expectTidy("price");
    choose("SHOW ME");
    EXPECT_EQ(overlay(), request::AddBuilding::sceneName);
}

// HISTORY and BUILDINGS fade the foot of their lists into the panel. The warnings and the achievements end at
// their lists' edges, the last achievement at the foot of its list.
TEST_F(AdvisorScreens, OnlyTheHistoryAndTheBuildingsFadeAtTheirFoot) {
    options.launch.width = 2560;
    options.launch.height = 1080;
    playTownWithWarnings();
    const ScreenMetrics& screen = kit().screen;
    const auto expectOneStrip = [&](double bottom) {
        const std::vector<engine::Bounds> strips = fadeStrips();
        ASSERT_EQ(strips.size(), 1U);
        EXPECT_NEAR(strips[0].width(), screen.W - 44, 0.01);
        EXPECT_NEAR(strips[0].centre().x, screen.centreX + screen.originX, 0.01);
        EXPECT_NEAR(strips[0].yMax, screen.originY + bottom, 0.01);
    };
    open(HudControl::advisor);
    choose("HISTORY");
    expectOneStrip(screen.H - 15);
    choose("BUILDINGS");
    expectOneStrip(screen.H - 20);
    choose("WARNINGS");
    EXPECT_THAT(fadeStrips(), testing::IsEmpty());
    close();

    open(HudControl::achievements);
    for (const char* tab : {"CHALLENGES", "ACHIEVEMENTS"}) {
        choose(tab);
        EXPECT_THAT(fadeStrips(), testing::IsEmpty()) << tab;
    }
    for (int swipe = 0; swipe < 40; ++swipe)
        player->drag(screen.centre() + engine::Point{0, 150}, screen.centre() - engine::Point{0, 150}, 100ms);
    player->wait(3s);
    // The middle of a row's bar, which ends 9 points above the row.
    const std::vector<engine::Bounds> bars = findShown(overlayView(), [](const engine::Node& node) {
        return !node.gradient() && node.fill() == Colour::grey(0.15) && node.height() == 140;
    });
    ASSERT_THAT(bars, Not(testing::IsEmpty()));
    EXPECT_NEAR(std::ranges::max(bars, {}, &engine::Bounds::yMax).yMax, screen.originY + screen.H - 25 - 9,
                0.5);
}

TEST_F(AdvisorScreens, ChallengesLeadToTheBuildMenuAndTheMapToItsPlaces) {
    playSample(SampleCity::town);
    openEveryPage();
    const auto textsShown = [this] {
        std::vector<std::string> shown;
        for (const engine::VisibleText& text : player->texts())
            shown.push_back(text.text);
        return std::vector(std::ranges::find(shown, "ACHIEVEMENTS"), shown.end());
    };
    open(HudControl::achievements);
    const auto ascending = textsShown();
    tapFrame(*player, "uparrow");
    EXPECT_NE(textsShown(), ascending);
    close();
    open(HudControl::achievements);
    EXPECT_NE(textsShown(), ascending) << "the order was forgotten";
    tapFrame(*player, "uparrow");

    choose("CHALLENGES");
    choose("SHOW ME");
    choose("CLOSE");
    EXPECT_FALSE(player->shows("CLOSE"));
    choose("SHOW ME");
    player->wait(1s);
    expectTidy("ACHIEVEMENTS");
    const auto texts = player->texts();
    const double y = std::ranges::find(texts, "CLOSE", &engine::VisibleText::text)->bounds.centre().y;
    for (double x = 70; x < 700 && !player->shows("price"); x += 70)
        tapAt({kit().screen.originX + x, y - 10});
    expectTidy("price");
    choose("SHOW ME");
    EXPECT_EQ(overlay(), request::AddBuilding::sceneName);
    player->key("back");

    constexpr TilePos place{140, 75};
    city().city.buildings[{100, 100}].isOnFire = true;
    open(HudControl::cityMap);
    // The map is fitted to what the world draws, clouds and all, which has hardly moved since.
    const MapFit fit(kit().screen.size(), city().world.layers.masterDisplayGroup.localBounds().size());
    const engine::Point onMap = kit().screen.centre() + fit.pointOf(place);
    player->suspend();
    player->resume();
    choose("transportation");
    choose("roads");
    player->tap(onMap);
    player->wait(600ms);
    expectTidy("city map");
    EXPECT_EQ(overlay(), request::CityMap::sceneName) << "the touch that closed the menu chose a place";
    tapAt(onMap);
    EXPECT_EQ(overlay(), "");
    EXPECT_EQ(city().camera.centreTile(), place);

    // Left before its picture is ready, the map leaves the city as it was.
    player->wait(1s);
    tap(HudControl::menu);
    player->tap(city().hud.bottomBar.button(HudControl::cityMap).localToContent());
    player->wait(200ms);
    ASSERT_EQ(overlay(), request::CityMap::sceneName);
    player->key("back");
    player->wait(1s);
    EXPECT_EQ(overlay(), "");
    EXPECT_EQ(city().world.layers.masterDisplayGroup.alpha(), 1);
}

// After a suspension the map shows the copy that it saved, or no picture when that cannot be read back.
TEST_F(AdvisorScreens, TheMapComesBackFromASuspensionWithItsSavedCopyOrWithout) {
    playSample(SampleCity::town);
    open(HudControl::cityMap);
    const auto afterSuspension = [this](std::string_view file) {
        EXPECT_FALSE(player->files.write(engine::Folder::temporary, "render.jpg", file));
        player->suspend();
        player->resume();
        player->wait(300ms);
        return player->machine.display.captureScreen();
    };
    const engine::Pixels red =
        afterSuspension(engine::encodeJpeg(engine::Pixels(480, 270, premultiplied(engine::Colour{1, 0, 0}))));
    const engine::Rgba middle = red.at(red.width / 2, red.height / 2);
    EXPECT_GT(middle.r, 200);
    EXPECT_LT(middle.g + middle.b, 60);

    const engine::Rgba backdrop = premultiplied(Colour::grey(0.2));
    const auto bare = [&](const engine::Pixels& screen) {
        int count = 0;
        for (int y = screen.height / 4; y < screen.height; y += 8)
            for (int x = screen.width / 2; x < screen.width; x += 8)
                count += screen.at(x, y) == backdrop ? 1 : 0;
        return count;
    };
    const engine::Pixels none = afterSuspension("not a picture");
    EXPECT_EQ(none.at(none.width / 2, none.height / 2), backdrop);
    const int bareBefore = bare(none);
    choose("transportation");
    choose("roads");
    EXPECT_LT(bare(player->machine.display.captureScreen()), bareBefore)
        << "the roads are drawn all the same";
}

// A window that changes shape lays each report out anew as it was: the advisor and the achievements on the
// page that they showed, with the list where it stood, and the map with the layers that were switched on.
TEST_F(AdvisorScreens, AChangeOfWindowShapeKeepsThePagesTheListsAndTheMapsLayers) {
    options.launch.width = 1024;
    options.launch.height = 768;
    playTownWithWarnings();
    const auto resize = [this](int width, int height) {
        player->resize(width, height);
        player->wait(600ms);
    };
    const auto listPosition = [this] {
        const std::vector<engine::ScrollView> lists =
            engine::ScrollView::shownWithin(overlayView().asGroup());
        return lists.size() == 1 ? lists[0].getContentPosition() : engine::Point{1, 1};
    };
    const auto drag = [this] {
        const engine::Point middle = kit().screen.centre();
        player->drag(middle + engine::Point{0, 100}, middle - engine::Point{0, 150}, 300ms);
        player->wait(2s);
    };
    open(HudControl::advisor);
    choose("WARNINGS");
    resize(1280, 720);
    EXPECT_TRUE(player->shows("warnings") && player->shows("buildings needing attention"));
    close();

    open(HudControl::achievements);
    choose("CHALLENGES");
    drag();
    const engine::Point scrolled = listPosition();
    ASSERT_LT(scrolled.y, -50);
    resize(2560, 1080);
    EXPECT_TRUE(player->shows("challenges"));
    EXPECT_EQ(listPosition(), scrolled);
    // The sort toggle stands 60 below the screen's top, under the close icon.
    EXPECT_THAT(findFrames(*player, "uparrow"),
                testing::ElementsAre(testing::Field(&engine::Point::y, kit().screen.originY + 60)));
    close();

    const auto redPixels = [this] {
        const engine::Pixels screen = player->machine.display.captureScreen();
        int count = 0;
        for (int y = 0; y < screen.height; y += 2)
            for (int x = 0; x < screen.width; x += 2)
                if (const engine::Rgba pixel = screen.at(x, y); pixel.r > 200 && pixel.g < 90 && pixel.b < 90)
                    ++count;
        return count;
    };
    resize(1280, 720);
    open(HudControl::cityMap);
    choose("transportation");
    choose("roads");
    player->wait(1500ms);
    const int roads = redPixels();
    ASSERT_GT(roads, 200);
    resize(1024, 768);
    player->wait(1500ms);
    EXPECT_GT(redPixels(), roads / 2) << "the roads are still drawn";
}

// Wider than 16:9 the map would reach under its title band. At every window shape it lies between the band
// and the screen's foot, and a window that changes shape under it fits it again.
TEST_F(AdvisorScreens, TheMapLiesBetweenItsTitleBandAndTheFootOfTheScreenAtEveryShape) {
    options.launch.width = 1280;
    options.launch.height = 720;
    playSample(SampleCity::town);
    open(HudControl::cityMap);
    const engine::Bounds first = shownMap();
    for (const auto& [width, height] : {std::pair{2560, 1080}, {3440, 1440}, {1080, 1920}, {1280, 720}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        player->resize(width, height);
        player->wait(2s);
        const engine::Bounds screen = kit().screen.bounds();
        const engine::Bounds map = shownMap();
        EXPECT_GE(map.yMin, screen.yMin + 40) << "under the title band";
        EXPECT_LT(map.yMax, screen.yMax);
        EXPECT_GT(map.xMin, screen.xMin);
        EXPECT_LT(map.xMax, screen.xMax);
        // No smaller than it need be: from side to side of the screen, or from the band to as far above the
        // foot.
        EXPECT_TRUE(map.width() > screen.width() - 20 || map.height() > screen.height() - 2 * 40 - 5)
            << map.width() << "x" << map.height();
    }
    // As it opened, but for the clouds that have drifted since, and the world's edge with them.
    const engine::Bounds last = shownMap();
    for (const auto edge :
         {&engine::Bounds::xMin, &engine::Bounds::yMin, &engine::Bounds::xMax, &engine::Bounds::yMax})
        EXPECT_NEAR(last.*edge, first.*edge, 5);
}

} // namespace
} // namespace journeys
