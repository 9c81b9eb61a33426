#include "journeys/city_scene_journey.hpp"
#include "journeys/pictures_on_screen.hpp"

#include <fmt/format.h>

#include <numbers>

namespace plotmere {
namespace {

using namespace std::chrono_literals;

TEST_F(CitySceneJourney, ALevelTheWheelAndABonusBuildingEachPayOnce) {
    drive::Driver& game = playNewCity();
    GameStats& stats = gameStats();
    stats.xp = city().simulation.tables.xpLevels.endOf(1);
    waitFor("LEVEL 2");
    game.wait(500ms);
    game.tapText("CLOSE");
    EXPECT_EQ(stats.getGold(), Purse::startGold + 1);

    stats.gameTime += 200;
    waitFor("your daily bonus is ready — spin the wheel!", 90s);
    game.wait(600ms);
    const double treasure = stats.getGold() + stats.getDiamonds();
    game.tap({60, 305});
    game.wait(500ms);
    spinTheWheel(wheelButton);
    game.tapText("CLOSE");
    game.tap(wheelButton);
    game.wait(1s);
    EXPECT_EQ(stats.daysPlayed, 1);
    EXPECT_THAT(stats.getGold() + stats.getDiamonds() - treasure,
                testing::AllOf(testing::Ge(1), testing::Le(5)));

    game.tap({60, 430});
    game.wait(300ms);
    EXPECT_TRUE(game.shows("10 remaining"));
    expectClearOfTheTopBar("BONUS BUILDING");
    game.tap(popupButton);
    waitFor("BUILD");
    game.wait(300ms);
    game.tapText("BUILD");
    game.wait(1s);
    EXPECT_EQ(city().world.view.uiMode, UiMode::building);
    game.quit();

    options.time += 600;
    play().wait(1500ms);
    player->tap({60, 430});
    waitFor("BUILD", 1s);
    EXPECT_EQ(gameStats().bonusBuildingsCollected.size(), 1U);
}

double distance(const engine::Bounds& box, Point point) {
    return std::hypot(std::max({box.xMin - point.x, 0.0, point.x - box.xMax}),
                      std::max({box.yMin - point.y, 0.0, point.y - box.yMax}));
}

TEST_F(CitySceneJourney, OnEveryScreenTheWheelStandsWholeWithItsTextsClearOfThePointerAndTheIcons) {
    drive::Driver& game = playNewCity();
    game.waitUntil("the side icons", [&] { return city().hud.sideIcons.leftStackEdge().has_value(); });
    const Group popups = city().world.layers.popupDisplayGroup;
    const auto boundsOf = [&](const engine::Picture& picture) {
        return journeys::findPictureBounds(popups, picture);
    };
    const auto framesOf = [&](std::string_view name) {
        return boundsOf(game.game.base.assetsManager.picture(name));
    };
    const auto open = [&] {
        // Each spin is a day.
        gameStats().daysPlayed = 200;
        city().wheel.showDailyBonusWheel();
    };
    onEveryScreen("DAILY BONUS", open, [&] {
        const engine::Bounds line = textBounds("your daily bonus is ready — spin the wheel!").value();
        EXPECT_LE(line.yMax, framesOf("dailybonusticker").at(0).yMin);
        // Its picture stands turned by half a segment.
        const engine::Bounds turned =
            boundsOf(game.machine.display.textures().picture("images/dailybonus.png")).at(0);
        const Point centre = turned.centre();
        const double radius =
            turned.width() / 2 / (std::cos(std::numbers::pi / 12) + std::sin(std::numbers::pi / 12));
        const engine::Bounds screen = game.machine.display.visibleArea();
        EXPECT_GE(centre.y - radius, screen.yMin);
        EXPECT_LE(centre.y + radius, screen.yMax);
        // The dark band, the one thing of its height, lies along the bottom edge.
        const std::vector<Node> parts = popups.children().back().asGroup().children();
        const auto band = std::ranges::find_if(
            parts, [](const Node& node) { return std::abs(node.contentBounds().height() - 160) < 0.5; });
        ASSERT_NE(band, parts.end());
        EXPECT_NEAR(band->contentBounds().yMax, screen.yMax, 0.5);
        EXPECT_LE(band->contentBounds().xMin, screen.xMin);
        EXPECT_GE(band->contentBounds().xMax, screen.xMax);

        // The amounts straight above, below and beside the hub, whose bounds are those of their letters.
        int upright = 0;
        for (const engine::VisibleText& text : game.texts()) {
            const Point offset = text.bounds.centre() - centre;
            if (offset.length() > radius || std::min(std::abs(offset.x), std::abs(offset.y)) > 1)
                continue;
            ++upright;
            for (const std::string_view icon : {"money", "gold", "diamond"})
                for (const engine::Bounds& drawn : framesOf(icon))
                    EXPECT_FALSE(drawn.overlaps(text.bounds)) << text.text << " runs into an icon";
        }
        EXPECT_EQ(upright, 4);

        // The round side icons and their red dots show through the lock, beside the line under the wheel.
        const engine::Bounds days = textBounds("days played 200").value();
        for (const Point dot : journeys::findFrames(game, "roundallredwarning"))
            EXPECT_GE(distance(days, dot), 10) << "on a red dot";
        for (const std::string_view icon : {"freebuilding", "securecity"})
            for (const Point middle : journeys::findFrames(game, icon))
                EXPECT_GE(distance(days, middle), 65 / 2.0) << "on " << icon;

        spinTheWheel(centre);
        game.tapText("CLOSE");
        game.wait(1s);
    });
}

// Where the bottom bar's buttons and badges lie beside the spin button, the lines there stand above them, and
// still clear of the wheel, of the side icons and of the screen's edges, short and long, on every screen.
TEST_F(CitySceneJourney, TheWheelsSideLinesKeepClearOfTheBottomBarsButtonsAndBadges) {
    drive::Driver& game = playNewCity();
    game.waitUntil("the side icons", [&] { return city().hud.sideIcons.leftStackEdge().has_value(); });
    const BottomBar& bar = city().hud.bottomBar;
    bar.showNewBuildings(4);
    bar.showNotificationBadges(12);
    city().hud.sideIcons.showFreeGold(true, 0ms);
    const Group popups = city().world.layers.popupDisplayGroup;
    constexpr HudControl buttons[] = {HudControl::build,      HudControl::transport, HudControl::terrain,
                                      HudControl::eyeTool,    HudControl::grid,      HudControl::advisor,
                                      HudControl::stats,      HudControl::warehouse, HudControl::menu,
                                      HudControl::leaderboard};
    for (const int days : {40, 1040}) {
        const std::string daysLine = fmt::format("days played {}", days == 40 ? "40" : "1,040");
        game.resize(960, 540);
        game.wait(100ms);
        gameStats().daysPlayed = days;
        city().wheel.showDailyBonusWheel();
        game.wait(400ms);
        for (const Window window :
             {Window{1024, 768}, Window{800, 600}, Window{960, 540}, Window{1280, 540}, Window{2560, 1080}}) {
            SCOPED_TRACE(testing::Message() << daysLine << " at " << window);
            game.resize(window.width, window.height);
            game.wait(100ms);
            const engine::Bounds screen = game.machine.display.visibleArea();
            const engine::Bounds disc =
                journeys::findPictureBounds(popups,
                                            game.machine.display.textures().picture("images/dailybonus.png"))
                    .at(0);
            const double radius =
                disc.width() / 2 / (std::cos(std::numbers::pi / 12) + std::sin(std::numbers::pi / 12));
            for (const std::string_view text :
                 {std::string_view(daysLine), std::string_view("play daily for bigger bonuses")}) {
                const engine::Bounds line = textBounds(text).value();
                for (const HudControl control : buttons)
                    EXPECT_FALSE(line.overlaps(bar.button(control).contentBounds()))
                        << text << " over the button or badge of control " << static_cast<int>(control);
                for (const std::string_view icon : {"freebuilding", "securecity", "freegold"})
                    for (const Point middle : journeys::findFrames(game, icon))
                        EXPECT_GE(distance(line, middle), 65 / 2.0) << text << " on " << icon;
                EXPECT_GE(distance(line, disc.centre()), radius) << text << " on the wheel";
                EXPECT_GE(line.xMin, screen.xMin);
                EXPECT_LE(line.xMax, screen.xMax);
            }
        }
        spinTheWheel(journeys::findPictureBounds(
                         popups, game.machine.display.textures().picture("images/dailybonus.png"))
                         .at(0)
                         .centre());
        game.tapText("CLOSE");
        game.waitUntil("the wheel to close", [&] { return gameStats().canOnFrame; });
    }
}

// From the height at which the wheel fits under it, the title stands where the height of the screen puts it,
// and the wheel moves down as far as the line under the title needs to clear the pointer.
TEST_F(CitySceneJourney, OnATallScreenTheWheelsTitleStandsWhereTheHeightPutsItAndTheWheelMovesUnderIt) {
    drive::Driver& game = playNewCity();
    const Group popups = city().world.layers.popupDisplayGroup;
    const auto boundsOf = [&](const engine::Picture& picture) {
        return journeys::findPictureBounds(popups, picture).at(0);
    };
    struct Case {
        Window window;
        double wheelDown; ///< from the centre of the screen, or none where the whole is scaled to fit
    };
    const Case cases[] = {{{960, 610}, -1},     {{960, 680}, 79.25}, {{960, 720}, 69.25},
                          {{1024, 768}, 69.25}, {{960, 900}, 24.25}, {{960, 1000}, 0}};
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.window);
        openAcross({test.window, test.window}, [&] {
            gameStats().daysPlayed = 200;
            city().wheel.showDailyBonusWheel();
        });
        const engine::Bounds screen = game.machine.display.visibleArea();
        const double height = screen.height();
        expectClearOfTheTopBar("DAILY BONUS");
        const engine::Bounds line = textBounds("your daily bonus is ready — spin the wheel!").value();
        EXPECT_LE(line.yMax, boundsOf(game.game.base.assetsManager.picture("dailybonusticker")).yMin);
        const engine::Bounds wheel =
            boundsOf(game.machine.display.textures().picture("images/dailybonus.png"));
        const double radius =
            wheel.width() / 2 / (std::cos(std::numbers::pi / 12) + std::sin(std::numbers::pi / 12));
        EXPECT_LE(wheel.centre().y + radius, screen.yMax);
        EXPECT_LE(textBounds("days played 200").value().yMax, screen.yMax);
        if (test.wheelDown >= 0) {
            const double titleY = -232 - std::max(0.0, height - 560) / 4;
            EXPECT_NEAR(textBounds("DAILY BONUS").value().centre().y - screen.centre().y, titleY, 3);
            EXPECT_NEAR(wheel.centre().y - screen.centre().y, test.wheelDown, 0.5);
            EXPECT_NEAR(line.centre().y - textBounds("DAILY BONUS").value().centre().y, 50, 3);
        }
        spinTheWheel(wheel.centre());
        game.tapText("CLOSE");
        game.wait(1s);
    }
}

TEST_F(CitySceneJourney, OnEveryScreenTheLevelUpsTitleStandsClearOfTheTopBar) {
    drive::Driver& game = playNewCity();
    const auto open = [&] {
        gameStats().level = 2;
        city().levelUp.showLevelUpReward();
    };
    onEveryScreen("LEVEL 2", open, [&] {
        const std::vector<engine::VisibleText> texts = game.texts();
        const auto reward = std::ranges::find_if(
            texts, [](const engine::VisibleText& text) { return text.text.starts_with("as a reward"); });
        ASSERT_NE(reward, texts.end());
        EXPECT_LE(textBounds("LEVEL 2").value().yMax, reward->bounds.yMin);
        game.tapText("CLOSE");
        game.waitUntil("the pop-up to close", [&] { return gameStats().canOnFrame; });
    });
}

// The frozen city behind a screen or a pop-up is taken again when the window changes, as it would be for a
// screen opened at the new size, and it is kept for a resumption at that size; a pop-up's lock dims the whole
// of the new screen. A city that is being hidden for a load is only scaled to cover the screen: it is no
// longer there to take.
TEST_F(CitySceneJourney, AResizeTakesTheFrozenCityAgainAtTheNewSizeAndTheLockCoversTheNewScreen) {
    drive::Driver& game = playNewCity();
    const WorldLayers& layers = city().world.layers;
    // To within what the drawn corners' single precision holds.
    const auto covers = [](const engine::Bounds& drawn, const engine::Bounds& screen) {
        constexpr double slack = 0.01;
        return drawn.xMin <= screen.xMin + slack && drawn.yMin <= screen.yMin + slack &&
               drawn.xMax >= screen.xMax - slack && drawn.yMax >= screen.yMax - slack;
    };
    const auto frozenPicture = [&] {
        const std::vector<Node> children = layers.screenCaptureDisplayGroup.children();
        EXPECT_EQ(children.size(), 1U);
        return children.empty() ? engine::Picture{} : engine::Image(children.front()).picture();
    };
    const auto expectTakenFor = [&](const engine::Bounds& screen) {
        const engine::Picture shown = frozenPicture();
        ASSERT_TRUE(shown);
        EXPECT_NEAR(shown->size().width, screen.width(), 1);
        EXPECT_NEAR(shown->size().height, screen.height(), 1);
        const engine::Picture saved =
            game.machine.display.textures().picture(engine::Folder::temporary, "sc.jpg");
        ASSERT_TRUE(saved);
        EXPECT_NEAR(saved->pixelWidth(), screen.width() / 2, 1) << "the file holds the city at half size";
        EXPECT_NEAR(saved->pixelHeight(), screen.height() / 2, 1);
    };
    const auto openLevelUp = [&] {
        gameStats().level = 2;
        city().levelUp.showLevelUpReward();
    };
    struct Case {
        std::string_view what;
        std::function<void()> open, close;
        bool isPopUp;
    };
    const Case cases[] = {
        {"the build menu", [&] { tap(HudControl::build); }, [&] { game.key("back"); }, false},
        {"the level-up", openLevelUp, [&] { game.tapText("CLOSE"); }, true},
    };
    for (const Case& test : cases) {
        for (const Window window : {Window{1080, 1920}, Window{2560, 1080}, Window{1024, 768}}) {
            SCOPED_TRACE(testing::Message() << test.what << " resized to " << window);
            game.resize(960, 540);
            game.wait(100ms);
            test.open();
            game.wait(500ms);
            game.resize(window.width, window.height);
            game.wait(200ms);
            const engine::Bounds screen = game.machine.display.visibleArea();
            expectTakenFor(screen);
            EXPECT_EQ(layers.masterDisplayGroup.alpha(), 0) << "the live city stays hidden";
            if (test.isPopUp) {
                const Node lock = layers.popupDisplayGroup.children().back().asGroup().children().front();
                EXPECT_TRUE(covers(lock.contentBounds(), screen));
            }
            test.close();
            game.waitUntil("the city to come back", [&] { return gameStats().canOnFrame; });
            game.wait(400ms);
        }
    }

    city().play.hideCity({.name = "elsewhere"});
    game.wait(200ms);
    const engine::Picture hidden = frozenPicture();
    const engine::Bounds taken = game.machine.display.visibleArea();
    game.resize(1080, 1920);
    game.wait(200ms);
    EXPECT_EQ(frozenPicture(), hidden);
    const engine::Bounds kept = layers.screenCaptureDisplayGroup.children().front().contentBounds();
    EXPECT_TRUE(covers(kept, game.machine.display.visibleArea()));
    EXPECT_NEAR(kept.width() / kept.height(), taken.width() / taken.height(), 0.01)
        << "cropped, not squashed";
}

// A long title, as the level-up's of a high level in Russian, is narrowed where it stands beside the level
// ring and its number, on a screen 540 high, and keeps its width where it stands lower.
TEST_F(CitySceneJourney, ALongLevelUpTitleKeepsClearOfTheLevelRing) {
    drive::Driver& game = playNewCity();
    player->game.base.language.setLanguage("ru");
    const std::string title = engine::utf8::upper(player->game.base.language.translate("level <>", 1000));
    for (const Window window : {Window{960, 540}, Window{1280, 540}, Window{960, 720}}) {
        SCOPED_TRACE(testing::Message() << window);
        openAcross({window, window}, [&] {
            gameStats().level = 1000;
            city().levelUp.showLevelUpReward();
        });
        const engine::Bounds ring = TopBar::ringBounds(game.game.base.kit.screen);
        const engine::Bounds shown = textBounds(title).value();
        EXPECT_FALSE(shown.overlaps(ring)) << "the title spans " << shown.xMin << " to " << shown.xMax;
        EXPECT_NEAR(shown.centre().x, game.machine.display.visibleArea().centre().x, 2);
        if (window.height == 720) {
            EXPECT_GE(shown.width(), 840) << "at its full width";
        }
        game.tapText(player->game.base.language.translate("CLOSE"));
        game.waitUntil("the pop-up to close", [&] { return gameStats().canOnFrame; });
    }
}

// The message bar shows through a reward pop-up's lock: a message goes when the pop-up's contents would lie
// over its bar, and stays where they leave it clear. One that comes while they would cover it, as a reward
// paid in the second of a level-up, is shown once the pop-up has gone.
TEST_F(CitySceneJourney, ARewardPopUpTakesAwayAMessageOverItsBarAndShowsOneThatCameOnceItHasGone) {
    drive::Driver& game = playNewCity();
    const auto hasBuildings = [rows = city().city.catalogue.getBuildings()](int level) {
        return std::ranges::any_of(
            rows, [&](const BuildingSpec& row) { return row.display && row.unlock == level; });
    };
    int plainLevel = 2;
    while (hasBuildings(plainLevel))
        ++plainLevel;
    const auto levelUp = [&](int level) {
        return [&, level] {
            gameStats().level = level;
            city().levelUp.showLevelUpReward();
        };
    };
    struct Case {
        std::string_view popup;
        int width, height;
        std::function<void()> open;
        bool isKept;
    };
    // The wheel, which cannot be closed unspun, comes last.
    const Case cases[] = {
        {"a level's new buildings", 960, 540, levelUp(2), false},
        {"a level's new buildings", 1280, 540, levelUp(2), false},
        {"a level without buildings", 960, 540, levelUp(plainLevel), true},
        {"a level's new buildings", 960, 720, levelUp(2), true},
        {"the bonus building's countdown", 960, 540, [&] { city().carousel.showBonusBuildingCarousel(); },
         false},
        {"the wheel", 960, 720, [&] { city().wheel.showDailyBonusWheel(); }, false},
    };
    const std::string advice = "jobs. build more businesses to employ them.";
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.popup << " at " << test.width << "x" << test.height);
        game.resize(test.width, test.height);
        game.wait(100ms);
        city().messages.addMessage({.text = advice, .duration = 60s, .building = "c178"});
        game.wait(100ms);
        ASSERT_TRUE(game.shows(advice));
        test.open();
        game.wait(700ms);
        ASSERT_FALSE(gameStats().canOnFrame) << "the pop-up is up";
        EXPECT_EQ(game.shows(advice), test.isKept);

        const std::string award = fmt::format("new achievement ({} at {}x{}). you have been awarded $5,000",
                                              test.popup, test.width, test.height);
        city().messages.addMessage({.text = award, .duration = 6s});
        game.wait(100ms);
        EXPECT_EQ(game.shows(award), test.isKept);
        EXPECT_EQ(std::ranges::count(gameStats().messageLog, award, &LoggedMessage::message), 1);
        const bool isWheel = !game.shows("CLOSE");
        if (isWheel) {
            spinTheWheel({480, 400});
        }
        game.tapText("CLOSE");
        game.waitUntil("the pop-up to close", [&] { return gameStats().canOnFrame; });
        if (isWheel) {
            // The prize is told first, and the award once that has had its time, unless a newer message has
            // taken its place meanwhile, as the newest does.
            const std::vector<engine::VisibleText> texts = game.texts();
            EXPECT_TRUE(std::ranges::any_of(texts, [](const engine::VisibleText& text) {
                return text.text.starts_with("daily bonus: ");
            }));
            EXPECT_FALSE(game.shows(award));
            game.wait(4s);
            EXPECT_FALSE(game.shows(award));
            const auto isNewerTold = [&] {
                const std::vector<LoggedMessage>& log = gameStats().messageLog;
                return !log.empty() && !log.back().message.starts_with("daily bonus: ");
            };
            game.waitUntil(
                "the award or a newer message", [&] { return game.shows(award) || isNewerTold(); }, 3s);
            if (isNewerTold())
                continue;
        }
        EXPECT_TRUE(game.shows(award)) << "once the pop-up has gone";
        EXPECT_EQ(std::ranges::count(gameStats().messageLog, award, &LoggedMessage::message), 1);
    }
}

// A message that waits for the wheel's own message to end is replaced by one that comes meanwhile, as the
// newest replaces the one shown; it never cuts the newer one short.
TEST_F(CitySceneJourney, ANewerMessageReplacesOneThatWaitsForTheWheelsOwn) {
    drive::Driver& game = playNewCity();
    game.resize(960, 720);
    game.wait(100ms);
    city().wheel.showDailyBonusWheel();
    game.wait(700ms);
    const std::string waiting = "new achievement (waiting under the wheel). you have been awarded $5,000";
    city().messages.addMessage({.text = waiting, .duration = 6s});
    game.wait(100ms);
    ASSERT_FALSE(game.shows(waiting)) << "under the wheel";
    spinTheWheel({480, 400});
    game.tapText("CLOSE");
    game.waitUntil("the wheel to close", [&] { return gameStats().canOnFrame; });
    game.wait(1s);
    const std::string newer = "new achievement (after the wheel). you have been awarded $50,000";
    city().messages.addMessage({.text = newer, .duration = 8s});
    game.wait(100ms);
    EXPECT_TRUE(game.shows(newer));
    // The city's own messages may come and replace it too; the older one never does.
    for (int second = 1; second <= 7; ++second) {
        game.wait(1s);
        EXPECT_FALSE(game.shows(waiting)) << second << " s after the newer came";
    }
}

// A window made smaller under a pop-up may bring its contents over a message already shown: the message waits
// for the pop-up to go, and is then shown for the time it had left.
TEST_F(CitySceneJourney, AMessageThatAResizedPopUpCoversIsShownForItsRemainingTimeOnceThePopUpHasGone) {
    drive::Driver& game = playNewCity();
    game.resize(1024, 768);
    game.wait(100ms);
    gameStats().level = 2;
    city().levelUp.showLevelUpReward();
    game.wait(700ms);
    const std::string advice = "jobs. build more businesses to employ them.";
    city().messages.addMessage({.text = advice, .duration = 4s});
    game.wait(1s);
    ASSERT_TRUE(game.shows(advice)) << "clear of the pop-up";
    game.resize(960, 540);
    game.wait(100ms);
    EXPECT_FALSE(game.shows(advice)) << "under the pop-up";
    game.resize(1280, 540);
    game.wait(100ms);
    EXPECT_FALSE(game.shows(advice));
    game.tapText("CLOSE");
    game.waitUntil("the pop-up to close", [&] { return gameStats().canOnFrame; });
    EXPECT_TRUE(game.shows(advice));
    game.wait(2s);
    EXPECT_TRUE(game.shows(advice));
    game.wait(2500ms);
    EXPECT_FALSE(game.shows(advice)) << "three seconds left and the fade";
    EXPECT_EQ(std::ranges::count(gameStats().messageLog, advice, &LoggedMessage::message), 1);
}

TEST_F(CitySceneJourney, TheBackKeyKeepsARewardThatWaitsForItsScreenToClose) {
    drive::Driver& game = playNewCity();
    tap(HudControl::menu);
    tap(HudControl::settings);
    city().overlays.setResult(result::SecuredCity{});
    game.key("back");
    EXPECT_EQ(game.game.base.vistrel.overlayName(), "");
    EXPECT_EQ(gameStats().getGold(), Purse::startGold + 25);
}

TEST_F(CitySceneJourney, ATapInTheFrameThatALevelUpComesUpIsThePopUpsAndNotTheBarsBeneath) {
    drive::Driver& game = playSample(bench::SampleCity::town);
    gameStats().xp = city().simulation.tables.xpLevels.endOf(gameStats().level);
    game.waitUntil("the level-up", [this] { return !gameStats().canOnFrame; });
    // On the top bar's figures, which open the statistics: above the pop-up, it would never hear the back
    // key.
    const ScreenMetrics& screen = game.game.base.kit.screen;
    game.tap({screen.originX + 200, screen.originY + 20});
    game.wait(1500ms);
    EXPECT_EQ(game.game.base.vistrel.overlayName(), "");
    EXPECT_TRUE(gameStats().canOnFrame) << "the tap closes the level-up";
}

} // namespace
} // namespace plotmere
