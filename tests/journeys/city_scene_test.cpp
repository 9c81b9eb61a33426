/*
 * Plays whole stretches of the city scene: saving and restarting, moving the camera, visiting
 * another player's city, and the notices that stop saving. The fixture's helpers start the
 * loopback server, open the leaderboards and read the saved files, while taps at fixed points
 * assume a window of 960 by 540. Several tests take a copy of the saved files at a chosen moment
 * and compare it at the end, so where that copy is taken decides what they prove. Others step
 * through a fade or glide in short waits and check the state between them.
 */
#include "journeys/city_scene_journey.hpp"
#include "state/cipher.hpp"

namespace plotmere {
namespace {

using namespace std::chrono_literals;

TEST_F(CitySceneJourney, ANewCityIsSavedOnceTheTutorialIsOverAndComesBackAfterARestart) {
    drive::Driver& game = playTutorial();
    // Aims at where the build button stands, though the bar is hidden during the tutorial, to show
    // that the tap goes to the guide.
    game.tap(city().hud.bottomBar.button(HudControl::build).localToContent());
    game.wait(400ms);
    EXPECT_EQ(gameStats().tutorialStep, 2) << "the guide takes the tap, not the hidden bar";
    game.wait(1500ms);
    // Some 1.9 s into the tutorial there is still no file; saving begins only after it is skipped.
    EXPECT_FALSE(savedFile("config"));
    game.tapText("skip the tutorial");
    waitFor("new achievement (land owner, level 1). you have been awarded $100");

    game.key("back");
    game.tapText("YES");
    game.waitUntil("the exit", [&] { return game.hasExited(); });
    // Read after the exit but before play() starts the next run, so these are the last figures of
    // the old one.
    const double money = gameStats().getMoney();
    // Writes the whole map as one string, "~" for water and the building's id elsewhere, so two
    // maps can be compared at once.
    const auto land = [&] {
        std::string tiles;
        for (const TilePos at : wholeMap)
            tiles += city().city.buildings[at].isWater ? "~" : city().city.buildings[at].buildingId();
        return tiles;
    };
    const std::string before = land();

    // With another seed a newly made map would differ, so equal land can only have come from the
    // save.
    ++options.seed;
    play();
    EXPECT_FALSE(gameStats().firstLoad);
    EXPECT_EQ(gameStats().getMoney(), money);
    // Compared inside EXPECT_TRUE, so a failure does not print two strings as long as the map.
    EXPECT_TRUE(land() == before);
}

// Each of the guide's two text buttons is a faint slate panel, its caption slate with a dark shadow.
TEST_F(CitySceneJourney, TheTutorialsTextButtonsAreFaintSlatePanels) {
    playTutorial();
    std::vector<engine::Group> buttons;
    // Collects the parent of each matching text. The shadow may carry the same words as the
    // caption and add the same button twice, which does no harm as only the first is examined.
    const std::function<void(const engine::Node&)> find = [&](const engine::Node& node) {
        if (engine::Text(node).text() == "skip the tutorial")
            buttons.push_back(node.parent());
        for (const engine::Node& child : node.asGroup().children())
            find(child);
    };
    find(city().world.layers.tutorialDisplayGroup);
    ASSERT_FALSE(buttons.empty());
    const std::vector<engine::Node> parts = buttons.front().children();
    ASSERT_EQ(parts.size(), 3U) << "the panel, the shadow and the caption";
    EXPECT_EQ(parts[0].fill(), theme::UIColour2.withAlpha(0.1));
    EXPECT_EQ(parts[1].fill(), Colour::grey(0.1));
    EXPECT_EQ(parts[2].fill(), theme::UIColour2);
}

TEST_F(CitySceneJourney, TheCameraFollowsFingersWheelAndKeysAndStaysOnTheMap) {
    drive::Driver& game = playNewCity();
    const WorldLayers& layers = city().world.layers;
    const Group world = layers.masterDisplayGroup;
    const double startX = world.x();
    // The drag covers 300, and the glide adds a fifth of that, 60, to make the 360 expected below.
    game.drag({300, 200}, {600, 200});
    game.wait(400ms);
    EXPECT_NEAR(world.x(), startX + 360, 0.01) << "a flick glides on by a fifth";
    EXPECT_EQ(city().world.view.touchMode, TouchMode::none);

    // Taken before the wheel turns: zooming must keep this world point under the pointer, to
    // within a tenth of a unit.
    const WorldPoint underPointer = layers.screenToWorld({600, 200});
    game.wheel(20);
    game.wait(600ms);
    EXPECT_EQ(world.xScale(), Camera::maxZoom);
    EXPECT_LT((layers.worldToScreen(underPointer) - Point{600, 200}).length(), 0.1);

    engine::Input& input = game.machine.input;
    input.sendTouch(TouchPhase::began, 0, {300, 250});
    // The fingers start 400 apart, then stand 200 and 20 apart. The first move halves the spread
    // and brings the zoom to 1; the second would ask for a twentieth of the starting zoom, past
    // the limit, and has to change nothing.
    input.sendTouch(TouchPhase::began, 1, {700, 250});
    for (const double x : {500, 320})
        input.sendTouch(TouchPhase::moved, 1, {x, 250});
    EXPECT_NEAR(world.xScale(), 1, 1e-6) << "the step beyond the limit is skipped";
    for (const int finger : {0, 1})
        input.sendTouch(TouchPhase::ended, finger, {300, 250});

    // The key is held for half a second and then released, so the zooming ends before the next
    // step.
    input.sendKey({engine::Key::down, true});
    game.wait(500ms);
    input.sendKey({engine::Key::down, false});
    EXPECT_EQ(world.xScale(), Camera::minZoom);

    // Starts near the map's edge, so that the drag pulls towards the outside and the camera has to
    // hold its centre on a tile of the map.
    game.look({1, 1});
    game.drag({480, 100}, {480, 400});
    EXPECT_TRUE(map::contains(city().camera.centreTile()));

    game.key("space");
    EXPECT_EQ(game.device.photoAlbum.size(), 1U);

    // The second suspension comes 100 ms after the first resume, before it has finished. Animation
    // must be on again 300 ms after the last resume.
    for (int time = 0; time < 2; ++time) {
        game.suspend();
        EXPECT_FALSE(gameStats().canAnimate);
        game.resume();
        game.wait(100ms);
    }
    game.wait(200ms);
    EXPECT_TRUE(gameStats().canAnimate) << "a suspension in the middle of a resume loses nothing";
}

TEST_F(CitySceneJourney, AVisitLikesRatesAndBefriendsAndLeavesTheOwnFilesAlone) {
    useServer();
    uploadTownAs("neighbour");
    drive::Driver& game = playNewCity();
    const double residents = gameStats().residential;
    openLeaderboards(city().hud.bottomBar.button(HudControl::leaderboard).localToContent());
    visit();
    // Taken while the neighbour's city is shown; the likes, ratings and friendship that follow
    // must not reach the player's own files.
    const auto files = savedFiles();
    game.tap({60, 505});
    game.wait(200ms);
    EXPECT_EQ(gameStats().citiesLiked, 1);
    game.tapText("4");
    game.wait(1s);
    game.tap({120, 505});
    game.tap({240, 505});
    waitFor("1 rating");
    game.key("back");
    game.wait(300ms);

    // A load that fails ends in the city that was shown.
    openLeaderboards({840, 505});
    // Goes down only after the leaderboard is filled, so VISIT can still be tapped and it is the
    // loading of the city that fails.
    server.takeDown();
    visit();
    EXPECT_TRUE(game.shows("the town") && gameStats().canOnFrame && !gameStats().myMap);

    game.tap({780, 505});
    waitFor("city map");
    EXPECT_FALSE(game.shows("employment"));
    game.key("back");
    game.wait(1s);

    game.tap({900, 505});
    waitForPlay();
    EXPECT_TRUE(gameStats().myMap && gameStats().isFriend("neighbour"));
    EXPECT_EQ(gameStats().residential, residents);
    // The failed second visit is not counted.
    EXPECT_EQ(gameStats().citiesVisited, 1);
    EXPECT_FALSE(game.shows("the town"));
    EXPECT_TRUE(savedFiles() == files);
}

// The pop-up that a like opens, and the panel of ratings, stay open when the window changes, beside the like
// button and above the bar wherever those now stand, and still take a rating.
TEST_F(CitySceneJourney, TheVisitBarsPopUpsStayOpenAcrossAResize) {
    useServer();
    uploadTownAs("neighbour");
    drive::Driver& game = playNewCity();
    openLeaderboards(city().hud.bottomBar.button(HudControl::leaderboard).localToContent());
    visit();
    game.tap({60, 505});
    game.wait(300ms);
    ASSERT_TRUE(game.shows("rate this city?"));
    // Ends at 960 by 540, so that the fixed tap at (240, 505) after the loop finds its button
    // again.
    for (const Window window : {Window{1280, 720}, Window{2560, 1080}, Window{960, 540}}) {
        SCOPED_TRACE(testing::Message() << window);
        game.resize(window.width, window.height);
        game.wait(100ms);
        const engine::Bounds screen = game.machine.display.visibleArea();
        // A missing title gives default bounds to the checks below instead of ending the test with
        // an exception.
        const engine::Bounds title = textBounds("rate this city?").value_or(engine::Bounds{});
        EXPECT_NEAR(title.centre().x, screen.xMin + 210, 1);
        // 200 above the bottom edge in all: in a visible area from 0 to 540 the title is centred
        // at 340.
        EXPECT_NEAR(title.centre().y, screen.yMax - 35 - 115 - 50, 2);
    }
    game.tapText("4");
    game.wait(1s);
    EXPECT_FALSE(game.shows("rate this city?"));

    game.tap({240, 505});
    waitFor("1 rating");
    game.resize(1280, 720);
    game.wait(100ms);
    EXPECT_TRUE(game.shows("1 rating"));
    game.key("back");
    game.wait(300ms);
    EXPECT_FALSE(game.shows("1 rating"));
}

TEST_F(CitySceneJourney, TheBarsFadeOutOnceTheLoadingCardHasComeUp) {
    drive::Driver& game = playNewCity();
    const Group bars[] = {city().hud.uiTopButtons, city().hud.uiBottomButtons};
    // Called directly, with no city to load, so only the timing of the card and the bars is seen.
    // At 130 ms the card is up and the bars are whole, at 200 ms they are half faded, and at 300
    // ms they are gone.
    city().play.hideCity({.name = "elsewhere"});
    game.wait(130ms);
    EXPECT_TRUE(game.shows("loading, please wait..."));
    for (const Group& bar : bars)
        EXPECT_EQ(bar.alpha(), 1);
    game.wait(70ms);
    for (const Group& bar : bars)
        EXPECT_THAT(bar.alpha(), testing::AllOf(testing::Gt(0.2), testing::Lt(0.8)));
    game.wait(100ms);
    for (const Group& bar : bars)
        EXPECT_EQ(bar.alpha(), 0);
}

TEST_F(CitySceneJourney, NothingIsSavedOverARecordFromANewerBuild) {
    playNewCity().quit();
    // Uses the game's own pass phrase, so that the altered record can still be read by the game.
    const SaveCipher cipher(player->game.base.settings.savePassPhrase);
    const std::string record = cipher.decrypt(fromBase64(savedFiles().first).value()).value();
    // Puts a 9 in front of the version's digits, so a 12 would become 912: higher than the build's
    // own, whatever that is.
    const std::string newer = engine::replaceAll(record, R"("currentVersion":)", R"("currentVersion":9)");
    ASSERT_FALSE(engine::replaceFile(home.path + "/config", toBase64(cipher.encrypt(newer).value())));
    // Copied after the alteration, so that any later write, even of the old record, shows up as a
    // difference.
    const auto files = savedFiles();

    play();
    waitFor("old version detected");
    player->wait(300ms);
    player->tapText("CLOSE");
    player->wait(130ms);
    EXPECT_TRUE(player->shows("old version detected")) << "a notice fades out over 200 ms";
    // Leaves time for a save during play; the quit that follows covers a save on leaving.
    player->wait(15s);
    player->quit();
    EXPECT_TRUE(savedFiles() == files);
}

TEST_F(CitySceneJourney, NothingIsSavedOnceAnotherDeviceHasGotFurther) {
    useServer();
    drive::Driver& game = playNewCity();
    game.suspend();
    // Uploaded under this device's own id while the game is suspended, so it meets a save further
    // on than its own when it resumes.
    uploadTownAs(options.device.id);
    game.resume();
    waitFor("newer save detected");
    // Copied once the notice is up, so whatever the suspension wrote is already part of it.
    const auto files = savedFiles();
    game.wait(15s);
    game.quit();
    EXPECT_TRUE(savedFiles() == files);
}

// The notice of a city that could not be loaded is headed as the other alarms are, and its texts lie in its
// panel on a low screen.
TEST_F(CitySceneJourney, TheNoDataNoticeIsHeadedAsTheOtherAlarmsAndFitsItsPanel) {
    drive::Driver& game = playNewCity();
    game.resize(960, 540);
    game.wait(100ms);
    // Waits 800 ms so that the notice has come up fully before its texts are measured.
    const auto showAlarm = [&](const std::function<void()>& show) {
        show();
        game.wait(800ms);
    };
    showAlarm([&] { city().notices.showOutdatedMapWarning(); });
    const engine::Bounds newerSave = textBounds("newer save detected").value();
    game.tapText("CLOSE");
    // Longer than the 200 ms fade of a notice, so the first is gone before the second opens.
    game.wait(400ms);

    showAlarm([&] { city().notices.showNoCityWarning(); });
    const engine::Bounds heading = textBounds("no data").value();
    // Neither has a letter below the line, and both rise to the top of a "d".
    EXPECT_NEAR(heading.height(), newerSave.height(), 0.5);
    // The panel's area, 600 by 250 about the centre: around (480, 270) it reaches from 180 to 780
    // across and from 145 to 395 down.
    const engine::Bounds panel = engine::Bounds::around(game.game.base.kit.screen.centre(), {600, 250});
    const std::string body = "your city could not be loaded.";
    for (const engine::VisibleText& shown : game.texts()) {
        // Skips the texts of the city behind the notice. The body is matched by its beginning, as
        // more words may follow in the same text.
        if (shown.text != "no data" && !shown.text.starts_with(body))
            continue;
        SCOPED_TRACE(shown.text);
        EXPECT_GE(shown.bounds.xMin, panel.xMin);
        EXPECT_LE(shown.bounds.xMax, panel.xMax);
        EXPECT_GE(shown.bounds.yMin, panel.yMin);
        EXPECT_LE(shown.bounds.yMax, panel.yMax);
    }
}

} // namespace
} // namespace plotmere
