#pragma once

#include "app/city_game.hpp"
#include "bench/cities/sample_game.hpp"
#include "drive/driver.hpp"
#include "drive/icons.hpp"
#include "screens/common/buildings/strip.hpp"
#include "state/cipher.hpp"
#include "state/saved_record.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

namespace journeys {

/// A number from the environment, for a longer run than the tests make.
inline std::uint64_t fromEnvironment(const char* name, std::uint64_t otherwise) {
    const char* text = std::getenv(name);
    return text ? std::stoull(text) : otherwise;
}

/// A device with the game on it. Every run must end without an uncaught error or a missing asset.
class Journey : public testing::Test {
protected:
    /// Starts the game; a second call starts it again on the same documents.
    drive::Driver& launch() {
        endRun();
        options.launch.home = home.path;
        options.print = [this](std::string_view line) { printed.emplace_back(line); };
        return player.emplace(options);
    }

    /// Starts the game on the city that the documents hold, and waits until the map takes touches.
    drive::Driver& play() {
        launch();
        waitForPlay();
        return *player;
    }

    /// A new install, through the terms to the first step of the tutorial.
    drive::Driver& playTutorial() {
        launch();
        waitFor("ACCEPT");
        player->wait(300ms);
        player->tapText("ACCEPT");
        waitForPlay();
        player->wait(1500ms);
        return *player;
    }

    /// Taps the guide's texts away until the tutorial has reached `step`.
    void readTutorialUntil(int step) {
        for (int taps = 0; gameStats().tutorialStep < step && taps < 5; ++taps) {
            player->wait(1500ms);
            player->tap({480, 100});
        }
        player->wait(1500ms);
        ASSERT_EQ(gameStats().tutorialStep, step);
    }

    /// A building step of the tutorial: the first building that the build menu offers, where it starts.
    void buildTheFirstOffered(std::string_view prompt) {
        tap(plotmere::HudControl::build);
        EXPECT_TRUE(player->shows(prompt));
        player->tap({65, 440});
        player->wait(700ms);
        player->tapText("BUILD");
        player->wait(700ms);
        drive::tapIcon(*player, plotmere::Icon::yes);
        player->wait(700ms);
    }

    /// A new install, through every step of the tutorial to the city's name.
    drive::Driver& playThroughTutorial(std::string_view cityName) {
        playTutorial();
        readTutorialUntil(3);
        buildTheFirstOffered("your first task is to boost population, so build a house");
        readTutorialUntil(6);
        buildTheFirstOffered("your next task is to build a business to provide jobs");
        readTutorialUntil(9);
        tap(plotmere::HudControl::transport);
        // Here the menu offers roads alone, and a tap beside it does not close it.
        player->tapText("railway");
        player->wait(700ms);
        player->tap({20, 20});
        player->wait(700ms);
        EXPECT_EQ(player->game.base.vistrel.overlayName(), "addroad");
        player->tapText("road");
        player->wait(700ms);
        EXPECT_EQ(city().world.view.uiMode, plotmere::UiMode::road);
        drive::tapIcon(*player, plotmere::Icon::yes);
        player->wait(700ms);
        readTutorialUntil(12);
        buildTheFirstOffered("add some decorations to boost happiness");
        nameTheCity(cityName);
        return *player;
    }

    void nameTheCity(std::string_view cityName) {
        for (int taps = 0; !player->shows("city name") && taps < 10; ++taps) {
            player->tap({480, 100});
            player->wait(1500ms);
        }
        player->type(cityName);
        player->key("enter");
        player->wait(2s);
    }

    /// A new install with the tutorial skipped.
    drive::Driver& playNewCity() {
        playTutorial().tapText("skip the tutorial");
        player->wait(1500ms);
        return *player;
    }

    /// A ready-made city. `change` may alter it before it is saved. Rewards that it has earned will be paid.
    drive::Driver& playSample(bench::SampleCity which,
                              const std::function<void(bench::SampleGame&)>& change = {}) {
        {
            bench::SampleGame sample(which, home.path, options.launch.settingsFiles);
            if (change)
                change(sample);
            sample.save();
        }
        return play();
    }

    /// Another device plays the town, named "the town", and uploads it on closing. The settings name the
    /// server.
    void uploadTownAs(const std::string& id) {
        support::TemporaryFolder elsewhere;
        drive::Options other = options;
        other.launch.home = elsewhere.path;
        other.device.id = id;
        other.device.model = "iPad";
        other.print = [](std::string_view) {};
        {
            bench::SampleGame town(bench::SampleCity::town, elsewhere.path);
            town.run.deviceID = id;
            town.gameStats.cityName = "the town";
            town.save();
        }
        drive::Driver device(other);
        device.waitUntil("the town", [&] { return device.game.base.gameStats.loaded; });
        device.quit();
    }

    /// A file of the documents folder, once the writing thread has written all that it was given.
    std::optional<std::string> savedFile(std::string_view name) {
        if (player)
            player->game.base.fileWriter.finish();
        return engine::readFile(home.path + "/" + std::string(name));
    }

    /// The JSON text of a save file, if it is there and can be read. `cipher` must have been made.
    std::optional<std::string> savedText(const std::string& name) const {
        const auto file = engine::readFile(home.path + "/" + name);
        const auto bytes = file ? plotmere::fromBase64(*file) : std::nullopt;
        return bytes ? cipher->decrypt(*bytes) : std::nullopt;
    }

    /// How long the saved record says that the city has been played, in seconds; none while there is none.
    std::optional<double> savedTimePlayed() const {
        const auto text = savedText("config");
        const auto record = text ? plotmere::SavedRecord::decode(*text) : std::nullopt;
        if (!record)
            return std::nullopt;
        plotmere::GameStats stats;
        record->restoreInto(stats, static_cast<double>(options.time));
        return stats.timePlayed;
    }

    /// No save file has been found unreadable and put aside.
    void expectSavesReadable() const {
        for (const auto& file : std::filesystem::directory_iterator(home.path))
            EXPECT_EQ(file.path().string().find(".unreadable"), std::string::npos) << file.path();
    }

    void waitForPlay() {
        player->waitUntil("play to begin", [this] { return player->game.city && city().camera.mapTouchOn; });
    }

    void waitFor(std::string_view text, engine::Millis limit = 30s) {
        player->waitUntil(
            text, [&] { return player->shows(text); }, limit);
    }

    /// Taps a button of the bottom bar or of its open column, and gives what it opens time to come up.
    void tap(plotmere::HudControl control) {
        const engine::Group button = city().hud.bottomBar.button(control);
        ASSERT_TRUE(button.isLive());
        ASSERT_TRUE(takesTouches(button)) << "the bar or its column is hidden, as the bars are while a "
                                             "building is placed or a tool is open";
        player->tap(button.localToContent());
        player->wait(400ms);
        if (control == plotmere::HudControl::build)
            dismissSubCategories();
    }

    /// A group at alpha 0 takes no touch, nor does anything in it.
    static bool takesTouches(engine::Node node) {
        for (; node.isLive(); node = node.parent())
            if (node.alpha() == 0)
                return false;
        return true;
    }

    /// Where the picture of the cell of a strip of buildings that shows this text is tapped. Only the
    /// picture, which stands on the strip's line above the cell's texts, answers.
    std::optional<engine::Point> thumbnailOf(std::string_view text) const {
        const std::vector<engine::VisibleText> shown = player->texts();
        const auto found =
            std::find_if(shown.rbegin(), shown.rend(),
                         [text](const engine::VisibleText& each) { return each.text == text; });
        if (found == shown.rend())
            return std::nullopt;
        const plotmere::ScreenMetrics& screen = player->game.base.kit.screen;
        return engine::Point{found->bounds.centre().x,
                             screen.originY + screen.H - plotmere::Strip::lineHeight};
    }
    void tapThumbnail(std::string_view text) {
        const std::optional<engine::Point> thumbnail = thumbnailOf(text);
        ASSERT_TRUE(thumbnail) << text;
        player->tap(*thumbnail);
        player->wait(700ms);
    }

    /// The build menu's pop-up of sub-categories spends the touch that takes it away.
    void dismissSubCategories() {
        if (!player->shows("all"))
            return;
        player->tap({480, 300});
        player->wait(300ms);
    }

    plotmere::CityGame& city() { return player->city(); }
    plotmere::GameStats& gameStats() { return player->game.base.gameStats; }

    /// As when the process is killed: nothing more is saved.
    void endRun() {
        if (!player)
            return;
        EXPECT_THAT(player->game.startUp.faults().uncaughtErrors(), testing::SizeIs(expectedErrors));
        EXPECT_THAT(player->machine.display.textures().missingAssets(), testing::IsEmpty());
        player.reset();
    }

    void TearDown() override { endRun(); }

    /// Lays a JSON object over the shipped settings of the next launch.
    void useSettings(std::string_view json) {
        const std::string file = home.path + "/settings.json";
        options.launch.settingsFiles = {file};
        ASSERT_FALSE(engine::replaceFile(file, json));
    }

    support::TemporaryFolder home;
    drive::Options options;
    std::vector<std::string> printed;
    std::optional<plotmere::SaveCipher> cipher;
    std::size_t expectedErrors = 0;
    std::optional<drive::Driver> player;
};

} // namespace journeys
