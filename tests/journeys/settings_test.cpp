/*
 * These tests drive the settings pages as a player would, by tapping texts and picture frames and
 * typing, and then read the outcome from the game's statistics, the world's layers, the files and
 * the opened addresses. The fixture's helpers build on each other: one opens the settings from the
 * city, one scrolls a text into view, one taps a row of such texts, and one takes an email address
 * through its confirmation. Tests that need the online service run against a local site, which
 * they take down and restart to provoke failures at a chosen step.
 */
#include "journeys/journey.hpp"
#include "journeys/local_site.hpp"
#include "journeys/pictures_on_screen.hpp"
#include "support/page_file.hpp"

namespace journeys {
namespace {

using namespace plotmere;

// Page steps shared by the tests below. They act on the current player, so they go on working
// after a test has started the game again.
struct SettingsScreen : Journey {
    void open() {
        tap(HudControl::menu);
        tap(HudControl::settings);
    }

    /// Scrolls each text into view, and taps it.
    void choose(std::initializer_list<const char*> texts) {
        // The pause after each tap lets the page react before the next text is looked for. Texts
        // on one page are best given from top to bottom, because scrollTo moves the page one way
        // only.
        for (const char* text : texts) {
            scrollTo(text);
            player->tapText(text);
            player->wait(400ms);
        }
    }

    // Returns the centre of the first text that matches exactly and ends above y = 500; a text
    // lower than that counts as not yet in view. Each of at most 20 turns moves the page a little
    // by drag and by wheel, then waits 300 ms, so a missing text throws after about six seconds of
    // game time.
    engine::Point scrollTo(std::string_view text) {
        for (int turn = 0; turn < 20; ++turn) {
            for (const engine::VisibleText& shown : player->texts())
                if (shown.text == text && shown.bounds.yMax < 500)
                    return shown.bounds.centre();
            player->drag({700, 300}, {700, 270});
            player->wheel(-1);
            player->wait(300ms);
        }
        throw std::runtime_error("the page has no " + std::string(text));
    }

    // Expects the page that asks for the address, ready for typing. The hook runs when the code
    // has been typed but not yet confirmed, so a test can make that last request alone fail.
    void verifyAddress(
        const LocalSite& site, const std::function<void()>& beforeConfirming = [] {}) {
        player->type("Mayor@example.org");
        EXPECT_TRUE(player->shows("mayor@example.org")) << "capitals are lowered as they are typed";
        player->key("enter");
        // The trailing space makes the second entry differ from the first by one character; the
        // backspace then makes the two match.
        player->type("mayor@example.org ");
        EXPECT_TRUE(player->shows("email does not match"));
        player->key("backspace");
        choose({"SECURE NOW"});
        player->type(site.lastMailedCode());
        beforeConfirming();
        choose({"CONFIRM"});
    }
};

TEST_F(SettingsScreen, EverySettingTakesEffectAndSurvivesARestart) {
    drive::Driver& game = playNewCity();
    open();
    choose({"gameplay", "sound effects", "background sounds", "city advisor", "enhanced eye tool",
            "eye tool legend", "advanced mode", "show area of effect", "rapid build"});
    tapFrame(game, "closetop");
    choose({"visual & performance", "design grid on", "weather", "night only", "off"});
    EXPECT_EQ(city().world.layers.gridDisplayGroup.alpha(), 0.15);
    EXPECT_EQ(city().world.layers.cloudDisplayGroup.childCount(), 0);
    game.wheel(-20);
    game.wait(300ms);
    // The slider is grabbed 38 below the middle of its "minimum" label. Dragged to the right it
    // gives a factor of 0.8 on the vertical scale: at a zoom of 1.5 the layer's yScale would be
    // 1.2.
    const engine::Point slider = scrollTo("minimum") + engine::Point{0, 38};
    game.drag(slider, slider + engine::Point{800, 0});
    game.wait(300ms);
    EXPECT_DOUBLE_EQ(city().world.layers.masterDisplayGroup.yScale(), city().camera.zoom() * 0.8);

    tapFrame(game, "closetop");
    choose({"city & account"});
    choose({"RENAME"});
    game.type("Mereside");
    game.key("enter");
    tapFrame(game, "closetop");
    choose({"need help?"});
    choose({"read the faq"});
    tapFrame(game, "closetop");
    choose({"language", "deutsch"});
    game.key("back");

    // From here on the game runs anew, so the checks read fresh statistics and go through player
    // instead of the earlier reference.
    play();
    const GameStats& saved = gameStats();
    // Joined by "or", this passes only if all five are off; the next check, joined by "and", only
    // if all six are on.
    EXPECT_FALSE(saved.sound || saved.music || saved.cityAdvisor || saved.eyeToolLegend || saved.weather);
    EXPECT_TRUE(saved.enhancedEyeTool && saved.advancedMode && saved.showAoE && saved.rapidBuild &&
                saved.gridTool && saved.isNight);
    EXPECT_EQ(saved.detail, Detail::off);
    EXPECT_EQ(saved.yScaleOffset, 0.8);
    EXPECT_EQ(saved.cityName, "mereside");
    EXPECT_EQ(player->game.base.language.getLanguage(), "de");
}

TEST_F(SettingsScreen, AnEasyResetKeepsTheLevelAndAHardOneDoesNot) {
    drive::Driver& game = playSample(bench::SampleCity::town);
    // The order matters: the easy reset leaves a level above 1, which the hard reset then has
    // something to take away from.
    for (const char* mode : {"easy reset", "hard reset"}) {
        open();
        choose({"reset your city"});
        choose({mode, "large river"});
        tapFrame(game, "next");
        tapFrame(game, "texture35");
        tapFrame(game, "next");
        // This first tap comes before the three seconds are over and must do nothing, so the
        // button is still there afterwards.
        choose({"CONFIRM"});
        ASSERT_TRUE(game.shows("CONFIRM")) << "it waits three seconds";
        game.wait(3s);
        choose({"CONFIRM"});
        waitForPlay();
        game.wait(6s);
        EXPECT_EQ((city().city.buildings[{100, 100}].groundType), 35);
        EXPECT_EQ(gameStats().residential, 0);
        EXPECT_EQ(gameStats().level > 1, mode == std::string_view("easy reset"));
    }
}

TEST_F(SettingsScreen, TheResetPreviewIsKeptAsAFileAndComesBackFromItAfterASuspension) {
    drive::Driver& game = playNewCity();
    open();
    choose({"reset your city", "easy reset"});
    tapFrame(game, "next");
    tapFrame(game, "next");
    game.wait(500ms);
    const auto saved =
        engine::decodePicture(game.files.read(engine::Folder::temporary, "render.jpg").value());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width, 340) << "at half size";

    // The preview's middle, as the screen shows it after a suspension.
    const auto middleAfterSuspension = [&](std::string_view file) {
        EXPECT_FALSE(game.files.write(engine::Folder::temporary, "render.jpg", file));
        game.suspend();
        game.resume();
        game.wait(300ms);
        const engine::Pixels screen = game.machine.display.captureScreen();
        return screen.at(screen.width / 2, screen.height / 2 + 15);
    };
    // A plain red picture as wide as the saved one stands in for it. JPEG is lossy, so the red is
    // checked by ranges, while the bare background can be compared exactly.
    const std::string red =
        engine::encodeJpeg(engine::Pixels(340, 136, premultiplied(engine::Colour{1, 0, 0})));
    const engine::Rgba shown = middleAfterSuspension(red);
    EXPECT_GT(shown.r, 200);
    EXPECT_LT(shown.g + shown.b, 60);
    EXPECT_EQ(middleAfterSuspension("not a picture"), premultiplied(theme::UIColour3))
        << "a picture that cannot be read leaves the preview away";
    // The file is readable again here, yet the preview stays away once a reading has failed. The
    // good file therefore has to be tried before the bad one.
    EXPECT_EQ(middleAfterSuspension(red), premultiplied(theme::UIColour3)) << "and it does not come back";
    EXPECT_TRUE(game.shows("CONFIRM"));
}

TEST_F(SettingsScreen, ACitySecuredOnOneDeviceIsRestoredOnAnotherAndAFailureIsToldAndChangesNothing) {
    LocalSite site;
    useSettings(site.settings());
    playSample(bench::SampleCity::town,
               [](bench::SampleGame& sample) { sample.gameStats.cityName = "mereside"; });
    open();
    choose({"city & account", "SECURE NOW"});
    verifyAddress(site);
    EXPECT_TRUE(player->shows("your city is secured"));
    // Taken while the page is still open: the 25 gold for securing the city is paid only when the
    // back key closes it.
    const double gold = gameStats().getGold();
    player->key("back");
    EXPECT_EQ(gameStats().getGold(), gold + 25);
    player->quit();

    endRun();
    // With the local files gone and another device id, the city that comes back below has to come
    // from the site.
    for (const char* file : {"/config", "/data"})
        std::filesystem::remove(home.path + file);
    options.device.id = "fedcba9876543210";
    playNewCity();
    open();
    choose({"city & account", "SECURE NOW"});
    verifyAddress(site);
    // The address is already verified, so it is the download that fails.
    site.takeDown();
    choose({"YES"});
    waitFor("that city could not be downloaded. your current city is unchanged.");
    EXPECT_NE(gameStats().cityName, "mereside");
    player->wait(500ms);
    player->tapText("CLOSE");
    player->wait(2s);

    site.restart();
    open();
    choose({"city & account", "SECURE NOW"});
    verifyAddress(site);
    choose({"YES"});
    player->waitUntil("the restored city",
                      [&] { return gameStats().cityName == "mereside" && gameStats().loaded; });
    player->wait(2s);
    EXPECT_GT(gameStats().residential, 1000);

    // Without an address the statistics start from the unsecured state, and the last check can
    // tell that a failed confirmation stores none.
    gameStats().email.clear();
    open();
    choose({"city & account", "SECURE NOW"});
    verifyAddress(site, [&] { site.takeDown(); });
    EXPECT_TRUE(player->shows("your city could not be secured. please try again."));
    EXPECT_EQ(gameStats().email, "");
}

TEST_F(SettingsScreen, EveryWayToHelpOpensAPageThatComesWithTheGame) {
    drive::Driver& game = playNewCity();
    const auto lastOpened = [&] {
        return game.device.openedUrls.empty() ? "" : game.device.openedUrls.back();
    };
    const auto expectOpened = [&](std::string_view way, std::string_view title) {
        EXPECT_EQ(support::pageTitle(lastOpened()), title) << way;
        EXPECT_FALSE(game.shows("sorry")) << way;
    };
    tap(HudControl::help);
    expectOpened("the help button", "Plotmere: player guide");

    open();
    choose({"need help?"});
    const std::pair<const char*, const char*> cards[] = {
        {"read the player guide", "Plotmere: player guide"},
        {"read the faq", "Plotmere: frequently asked questions"},
        {"read the change log", "Plotmere: what's new"},
        {"privacy policy & terms of service", "Plotmere: privacy and terms of use"},
        {"CONTACT SUPPORT", "Plotmere: support"},
    };
    for (const auto& [card, title] : cards) {
        choose({card});
        expectOpened(card, title);
    }
    // This relies on the support card being the last one tapped. The query is form-encoded:
    // "game+id+%3D" reads "game id =", and the email is empty because this city has none.
    EXPECT_THAT(lastOpened(), testing::HasSubstr("support.html#game=Plotmere&email=&debug=game+id+%3D"));
    game.key("back");
    game.wait(400ms);

    tap(HudControl::menu);
    tap(HudControl::notifications);
    waitFor("need help?");
    game.wait(700ms);
    // The support page was also the last one opened before, so without clearing the list a tap
    // that opens nothing would still pass.
    game.device.openedUrls.clear();
    game.tapText("need help?");
    expectOpened("the notices' first row", "Plotmere: support");
    game.key("back");
    game.wait(400ms);

    game.device.openedUrls.clear();
    city().appRating.promptAppRating();
    game.wait(400ms);
    game.tapText("NO");
    game.wait(400ms);
    game.tapText("YES");
    game.wait(400ms);
    expectOpened("the rating prompt's feedback", "Plotmere: support");
}

TEST_F(SettingsScreen, APlayersOwnSettingsMayNameAWebPageOrNone) {
    useSettings(R"({"helpPageUrl": "https://example.org/guide", "faqPageUrl": ""})");
    drive::Driver& game = playNewCity();
    open();
    choose({"need help?", "read the player guide"});
    EXPECT_THAT(game.device.openedUrls, testing::ElementsAre("https://example.org/guide"));
    choose({"read the faq"});
    // The one entry is still the guide's, so the second card has added nothing.
    EXPECT_THAT(game.device.openedUrls, testing::SizeIs(1));
    EXPECT_FALSE(game.shows("sorry")) << "nothing further happens";
}

TEST_F(SettingsScreen, APageThatCannotBeOpenedIsToldOnTheBarOnceTheCityShowsAndItsAddressPrinted) {
    options.hasBrowser = false;
    const std::string told = "the page could not be opened";
    const auto printedFor = [&](const std::string& page) {
        const std::string line = "the page could not be opened; open it by hand: " + page;
        return std::count(printed.begin(), printed.end(), line);
    };
    // Launched without going straight to a city, so that a page can fail to open while the terms
    // are still up. The message has to wait until the city shows, but the address is printed at
    // once.
    drive::Driver& game = launch();
    waitFor("ACCEPT");
    game.wait(300ms);
    game.tapText("SHOW ME");
    EXPECT_EQ(printedFor(game.game.base.settings.privacyPolicyUrl), 1);
    EXPECT_TRUE(game.shows("IMPORTANT")) << "the terms stay";
    game.tapText("ACCEPT");
    waitForPlay();
    waitFor(told, 5s);

    game.wait(1500ms);
    game.tapText("skip the tutorial");
    // The first message must have run out, or the check after the help button would pass on the
    // old one.
    game.wait(UnopenedPages::toldFor + 1500ms);
    ASSERT_FALSE(game.shows(told));
    tap(HudControl::help);
    EXPECT_TRUE(game.shows(told)) << "at once, over the city";
    EXPECT_EQ(printedFor(game.game.base.settings.helpPageUrl), 1);

    game.wait(UnopenedPages::toldFor + 1500ms);
    open();
    choose({"need help?", "read the faq", "read the change log"});
    EXPECT_EQ(printedFor(game.game.base.settings.faqPageUrl), 1);
    EXPECT_EQ(printedFor(game.game.base.settings.changeLogUrl), 1);
    EXPECT_FALSE(game.shows(told)) << "the screen covers the bar";
    tapFrame(game, "closetop");
    tapFrame(game, "closetop");
    waitFor(told, 2s);
    // One message's time and a little more: a second message queued for the other page would still
    // be showing now.
    game.wait(UnopenedPages::toldFor + 1500ms);
    EXPECT_FALSE(game.shows(told)) << "the two pages are told once";
    EXPECT_THAT(game.device.openedUrls, testing::IsEmpty());
}

} // namespace
} // namespace journeys
