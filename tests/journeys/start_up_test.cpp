#include "engine/core/installation.hpp"
#include "frame/core/build.hpp"
#include "journeys/journey.hpp"
#include "journeys/local_site.hpp"
#include "server/city_store.hpp"
#include "state/cipher.hpp"
#include "support/page_file.hpp"

#include <regex>

namespace journeys {
namespace {

namespace fs = std::filesystem;

using StartUp = Journey;

/// The shipped assets, but for one file of their data: missing when `text` is empty, else holding it.
struct DamagedAssets {
    DamagedAssets(std::string_view file, std::optional<std::string_view> text) {
        const fs::path shipped = engine::findResourceFolder(plotmere::build::folderName);
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "data")
                fs::create_directory_symlink(entry.path(), fs::path(folder.path) / entry.path().filename());
        fs::create_directory(data);
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped / "data"))
            if (entry.path().filename().string() != file)
                fs::create_symlink(entry.path(), data / entry.path().filename());
        if (text) {
            EXPECT_FALSE(engine::replaceFile((data / file).string(), *text));
        }
    }

    support::TemporaryFolder folder;
    const fs::path data = fs::path(folder.path) / "data";
};

TEST_F(StartUp, ANewInstallGoesFromTheSplashThroughTheTermsToTheLoadingScreen) {
    drive::Driver& game = launch();
    game.wait(5480ms);
    EXPECT_TRUE(game.shows("VELMORROW"));
    EXPECT_FALSE(game.shows("IMPORTANT"));

    game.wait(250ms);
    const std::size_t linesPrinted = printed.size();
    game.tapText("SHOW ME");
    ASSERT_THAT(game.device.openedUrls, testing::SizeIs(1));
    EXPECT_EQ(support::pageTitle(game.device.openedUrls[0]), "Plotmere: privacy and terms of use");
    EXPECT_TRUE(game.shows("IMPORTANT")) << "the terms stay";

    game.tapText("ACCEPT");
    game.wait(250ms);
    EXPECT_FALSE(game.shows("v2.03   -   2030"));
    game.wait(100ms);
    EXPECT_TRUE(game.shows("v2.03   -   2030"));

    game.machine.input.lowMemory.emit();
    EXPECT_EQ(game.game.base.gameStats.lowMemoryCount, 1);
    EXPECT_EQ(printed.size(), linesPrinted) << "a player's device prints nothing after start-up";
}

TEST_F(StartUp, AnUnfitDeviceIsHeldAtTheSplash) {
    const std::tuple<int, const char*, bool> cases[] = {
        {2048, "9", false}, {4096, "7.1", false}, {4096, "8.0", true}, {4096, "Q", true}};
    for (const auto& [maxTextureSize, androidVersion, isFit] : cases) {
        options.device.platform = engine::Platform::android;
        options.device.platformVersion = androidVersion;
        options.device.maxTextureSize = maxTextureSize;
        drive::Driver& game = launch();
        game.wait(1s);
        EXPECT_EQ(game.shows("GAME CANNOT LOAD"), !isFit) << androidVersion;
        EXPECT_EQ(game.game.base.gameStats.gotData, isFit) << androidVersion;
    }
}

TEST_F(StartUp, AMissingOrMalformedTableIsToldOnceAndTheGameEnds) {
    const std::pair<const char*, std::optional<std::string_view>> cases[] = {
        {"xp_levels.json", std::nullopt},  {"radiation.json", R"({"radiation1": [[1]]})"},
        {"building_alpha.json", "[]"},     {"achievements.json", R"([{"name": "house builder"})"},
        {"challenges.json", std::nullopt},
    };
    for (const auto& [file, text] : cases) {
        const DamagedAssets assets(file, text);
        options.resources = assets.folder.path;
        drive::Driver& game = launch();
        game.wait(5600ms);
        EXPECT_TRUE(game.shows("the game's files are damaged, so it cannot start. please install it again."))
            << file;
        EXPECT_FALSE(game.hasExited()) << file;
        game.tapText("CLOSE");
        EXPECT_TRUE(game.hasExited()) << file;
        EXPECT_THAT(printed,
                    testing::Contains(testing::AllOf(testing::StartsWith("the game cannot start: "),
                                                     testing::HasSubstr((assets.data / file).string())))
                        .Times(1));
        EXPECT_EQ(game.game.city, nullptr) << file;
        printed.clear();
    }
}

TEST_F(StartUp, ACatalogueWithoutBuildingsHoldsTheGameAtTheSplashAndSaysWhy) {
    for (const std::optional<std::string_view> text : {std::optional<std::string_view>(), {"{\"r1\": {}}"}}) {
        const DamagedAssets assets("buildings.json", text);
        options.resources = assets.folder.path;
        drive::Driver& game = launch();
        game.wait(10s);
        EXPECT_TRUE(game.shows("GAME CANNOT LOAD"));
        EXPECT_FALSE(game.game.base.gameStats.gotData);
        EXPECT_THAT(printed, testing::Contains("the game cannot load: no building can be read from " +
                                               (assets.data / "buildings.json").string()));
        printed.clear();
    }
}

TEST_F(StartUp, WithoutItsStartCityANewInstallStartsOnOpenLand) {
    const DamagedAssets assets("startcity.json", std::nullopt);
    options.resources = assets.folder.path;
    playTutorial();
    EXPECT_EQ(gameStats().totalBuildingsResidential, 0);
    EXPECT_THAT(printed, testing::Contains("the start city cannot be read"));
}

// A start that keeps a save file under another name tells it on the bar once play has begun, for long
// enough to read the name; another notice that cuts it short only puts it off.
TEST_F(StartUp, AFileKeptAtTheStartIsToldOnTheBarOncePlayHasBegun) {
    using File = std::optional<std::string>;
    /// Changes the JSON text that a save file holds; none leaves it as it is.
    using Damage = File (*)(const std::string&);
    const Damage asItIs = [](const std::string&) -> File { return std::nullopt; };
    const Damage unreadable = [](const std::string&) -> File { return "[["; };
    const Damage unknownBuilding = [](const std::string& text) -> File {
        plotmere::SavedMap map = plotmere::decodeMap(text).value();
        std::ranges::fill(map[99], "50,,70,zz999");
        return plotmere::encodeMap(map);
    };
    const Damage moneyOutOfRange = [](const std::string& text) -> File {
        return std::regex_replace(text, std::regex(R"("money":[^,]+)"), R"("money":1e400)");
    };
    const struct {
        Damage record, map;
        std::vector<std::string> told;
    } cases[] = {
        {asItIs, unreadable, {R"(the city map could not be read; it is kept as "data.unreadable-1")"}},
        {asItIs,
         unknownBuilding,
         {R"(200 tiles of the city map could not be read; the whole map is kept as "data.incomplete-1")"}},
        {moneyOutOfRange,
         asItIs,
         {R"(some numbers of the city configuration could not be read; it is kept as "config.unreadable-1")"}},
        // Without its record, the map goes aside before it is read.
        {unreadable,
         unreadable,
         {R"(the city configuration could not be read; it is kept as "config.unreadable-1")",
          R"(without its configuration the city map cannot be played; it is kept as "data.replaced-1")"}},
        {unreadable,
         asItIs,
         {R"(the city configuration could not be read; it is kept as "config.unreadable-1")",
          R"(without its configuration the city map cannot be played; it is kept as "data.replaced-1")"}},
    };
    for (const auto& [record, map, told] : cases) {
        endRun();
        home.clear();
        {
            bench::SampleGame sample(bench::SampleCity::town, home.path);
            sample.save();
            const plotmere::SaveCipher cipher(sample.settings.savePassPhrase);
            for (const auto& [name, damage] : {std::pair("config", record), std::pair("data", map)}) {
                const std::string path = home.path + "/" + name;
                const std::string text = *cipher.decrypt(*plotmere::fromBase64(*engine::readFile(path)));
                if (const File damaged = damage(text)) {
                    ASSERT_FALSE(engine::replaceFile(path, plotmere::toBase64(*cipher.encrypt(*damaged))));
                }
            }
        }
        record == unreadable ? playTutorial() : play();
        // How long each notice stood on the bar at a stretch, at the longest, in the first minutes of play.
        std::vector<engine::Millis> stood(told.size()), standing(told.size());
        for (engine::Millis played = 0ms; played < 150s; played += 250ms, player->wait(250ms))
            for (std::size_t notice = 0; notice < told.size(); ++notice) {
                standing[notice] = player->shows(told[notice]) ? standing[notice] + 250ms : 0ms;
                stood[notice] = std::max(stood[notice], standing[notice]);
            }
        for (std::size_t notice = 0; notice < told.size(); ++notice)
            EXPECT_GE(stood[notice], 7500ms) << told[notice];
    }
}

// A start that cannot use the record plays the city that the server holds, or else begins a new one, as a new
// install does; either way the town's map goes aside before another is saved over it, and the bar tells where
// it is and what plays in its place.
TEST_F(StartUp, AStartWithoutItsRecordKeepsTheMapAndTellsWhereItIs) {
    enum class Server { none, empty, holdsTheTown };
    const std::string newCity =
        R"(without its configuration the city map cannot be played; it is kept as "data.replaced-1")";
    const std::string restored = "city configuration could not be loaded, restored from internet; this "
                                 R"(device's own map is kept as "data.replaced-1")";
    const struct {
        const char* story;
        Server server;
        bool isDeleted;
    } cases[] = {{"offline, 832 bytes", Server::none, false},
                 {"offline, deleted", Server::none, true},
                 {"nothing on the server", Server::empty, true},
                 {"the server holds the town, 832 bytes", Server::holdsTheTown, false},
                 {"the server holds the town, deleted", Server::holdsTheTown, true}};
    for (const auto& [story, server, isDeleted] : cases) {
        SCOPED_TRACE(story);
        endRun();
        home.clear();
        options.launch.settingsFiles.clear();
        std::optional<LocalSite> site;
        if (server != Server::none) {
            site.emplace();
            fs::create_directory(home.path);
            useSettings(site->settings());
        }
        int townLevel = 0;
        {
            bench::SampleGame sample(bench::SampleCity::town, home.path);
            sample.save();
            townLevel = sample.gameStats.level;
            if (server == Server::holdsTheTown) {
                const plotmere::SaveCipher cipher(sample.settings.savePassPhrase);
                const auto text = [&](const char* name) {
                    return *cipher.decrypt(*plotmere::fromBase64(*engine::readFile(home.path + "/" + name)));
                };
                server::CityStore(site->folder.path + "/server.db")
                    .store({.id = options.device.id,
                            .name = "the town",
                            .version = "2.03",
                            .level = static_cast<double>(townLevel),
                            .save = {{text("config"), text("data")}}});
            }
        }
        const std::optional<std::string> town = engine::readFile(home.path + "/data");
        if (isDeleted)
            fs::remove(home.path + "/config");
        else
            ASSERT_FALSE(engine::replaceFile(home.path + "/config", std::string(832, '\x9c')));

        const bool isRestored = server == Server::holdsTheTown;
        isRestored ? play() : playNewCity();
        EXPECT_EQ(gameStats().level, isRestored ? townLevel : 1);
        // How long the wording stood on the bar at a stretch, at the longest, in the first minutes of play,
        // and how long the other did in all.
        const std::string& told = isRestored ? restored : newCity;
        const std::string& other = isRestored ? newCity : restored;
        engine::Millis stood = 0ms, standing = 0ms, otherStood = 0ms;
        for (engine::Millis played = 0ms; played < 150s; played += 250ms, player->wait(250ms)) {
            standing = player->shows(told) ? standing + 250ms : 0ms;
            stood = std::max(stood, standing);
            otherStood += player->shows(other) ? 250ms : 0ms;
        }
        EXPECT_GE(stood, 7500ms) << told;
        EXPECT_EQ(otherStood, 0ms) << other;
        if (isRestored) {
            EXPECT_THAT(gameStats().messageLog,
                        testing::Contains(testing::Field(
                            &plotmere::LoggedMessage::message,
                            "city configuration could not be loaded, restored from internet")));
        }
        player->quit();
        EXPECT_EQ(engine::readFile(home.path + "/data.replaced-1"), town);
        if (!isRestored) {
            EXPECT_NE(engine::readFile(home.path + "/data"), town) << "the new city is saved";
        }
    }
}

// A start that kept the town's map aside but was closed at the terms told nobody where it is; the next start,
// which finds no map to keep, tells it.
TEST_F(StartUp, AStartClosedAtTheTermsLeavesTheNextToTellWhereTheMapIs) {
    {
        bench::SampleGame sample(bench::SampleCity::town, home.path);
        sample.save();
    }
    fs::remove(home.path + "/config");
    launch();
    waitFor("ACCEPT");
    player->quit();
    ASSERT_TRUE(fs::exists(home.path + "/data.replaced-1"));

    playNewCity();
    waitFor(R"(without its configuration the city map cannot be played; it is kept as "data.replaced-1")",
            60s);
    EXPECT_FALSE(fs::exists(home.path + "/data.replaced-2"));
}

// A pop-up that covers the bar as play begins puts the notice off: it is told once the pop-up has gone, once
// and for its whole time.
TEST_F(StartUp, AFileKeptAtTheStartIsToldOnceAfterAPopUpOverTheBar) {
    {
        bench::SampleGame sample(bench::SampleCity::town, home.path);
        sample.save();
    }
    ASSERT_FALSE(engine::replaceFile(home.path + "/data", "[["));
    launch();
    player->waitUntil("the city", [&] { return bool(player->game.city); });
    ASSERT_FALSE(city().play.isSettled());
    // A level-up with no other due after it, and no daily bonus offered meanwhile.
    gameStats().level = 2;
    gameStats().xp = 0;
    gameStats().timeLastDailyBonus = gameStats().gameTime;
    city().levelUp.showLevelUpReward();
    player->waitUntil("play to settle", [&] { return city().play.isSettled(); });
    player->wait(3s);
    const std::string told = R"(the city map could not be read; it is kept as "data.unreadable-1")";
    ASSERT_FALSE(player->shows(told)) << "under the pop-up";
    player->tapText("CLOSE");
    player->wait(1s);
    ASSERT_TRUE(gameStats().canOnFrame) << "the pop-up has gone";
    // The game loop stops, and with it the city's own notices, which would cut the one told short.
    gameStats().canOnFrame = false;
    // How long the notice stood on the bar at each stretch, in the next 90 s.
    std::vector<engine::Millis> stretches;
    bool wasShown = false;
    for (int quarter = 0; quarter < 360; ++quarter, player->wait(250ms)) {
        const bool isShown = player->shows(told);
        if (isShown && !wasShown)
            stretches.push_back(0ms);
        if (isShown)
            stretches.back() += 250ms;
        wasShown = isShown;
    }
    // Its time, and the fade; told again, it would stand twice as long.
    EXPECT_THAT(stretches, testing::ElementsAre(testing::AllOf(testing::Ge(7500ms), testing::Le(9500ms))));
}

TEST_F(StartUp, ErrorsAreCountedAndSurvivedAndEachKindIsKeptOnce) {
    drive::Driver& game = launch();
    game.wait(1s);
    engine::Scope scope(game.machine.scheduler);
    for (const std::string& message :
         {std::string(100, 'a') + "1", std::string(100, 'a') + "2", std::string("b")})
        scope.after(0ms, [message] { throw std::runtime_error(message); });
    game.wait(100ms);
    EXPECT_EQ(game.game.base.gameStats.errorCount, 3);
    expectedErrors = 2;
}

} // namespace
} // namespace journeys
