#include "journeys/game_process.hpp"
#include "journeys/journey.hpp"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <sys/stat.h>

namespace journeys {
namespace {

namespace fs = std::filesystem;

using OneGameACity = Journey;

/// Each file and folder at and under `folder`, with all that a write to it would change.
std::map<std::string, std::string> footprint(const std::string& folder) {
    std::map<std::string, std::string> found;
    const auto note = [&found](const fs::path& path) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) == 0)
            found[path] = fmt::format("inode {} size {} changed {}.{:09}", status.st_ino, status.st_size,
                                      status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
    };
    note(folder);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        note(entry.path());
    return found;
}

TEST_F(OneGameACity, ASecondGameOnTheCityWritesNothingSaysWhyAndEnds) {
    playSample(bench::SampleCity::town);
    endRun();
    GameProcess first({.arguments = {"--home", home.path}});
    ASSERT_TRUE(first.run("wait 3000"));
    // Stopped, the first writes nothing either, and its lock stays.
    first.pause();
    const auto before = footprint(home.path);

    struct Second {
        std::string program;
        std::vector<std::string> arguments;
        /// What a second drive would do, were it let in: play, and save as it closes.
        std::vector<std::string> commands;
    };
    const Second seconds[] = {
        {PLOTMERE_DRIVE, {"--home", home.path}, {"wait 10000", "quit"}},
        {PLOTMERE_GAME, {"--home", home.path}, {}},
        {PLOTMERE_BENCH, {"city", "town", "--home", home.path}, {}},
    };
    for (const Second& second : seconds) {
        const std::string name = fs::path(second.program).filename();
        SCOPED_TRACE(name);
        const support::TemporaryFolder temporary;
        const support::TemporaryFolder errors;
        const std::string errorFile = errors.path + "/stderr";
        {
            // Without a display the game can show no message box, and so never waits for a click.
            GameProcess game({.program = second.program,
                              .arguments = second.arguments,
                              .errors = errorFile,
                              .environment = {"TMPDIR=" + temporary.path, "DISPLAY", "WAYLAND_DISPLAY",
                                              "SDL_AUDIODRIVER=dummy"}});
            for (const std::string& command : second.commands)
                game.run(command);
            EXPECT_EQ(game.exitStatus(), 1);
        }
        EXPECT_EQ(engine::readFile(errorFile),
                  fmt::format("{}: the city in {} is open in another game\n", name, home.path));
        EXPECT_EQ(footprint(home.path), before);
        EXPECT_TRUE(fs::is_empty(temporary.path));
    }

    first.send(SIGCONT);
    EXPECT_TRUE(first.run("status"));
    first.run("quit");
    EXPECT_EQ(first.exitStatus(), 0);
}

TEST_F(OneGameACity, AGameKilledKeepsNoOneOut) {
    playSample(bench::SampleCity::town);
    endRun();
    for (int kill = 1; kill <= 3; ++kill) {
        {
            GameProcess game({.arguments = {"--home", home.path}});
            ASSERT_TRUE(game.run("wait 1000")) << "kill " << kill;
            EXPECT_TRUE(game.kill()) << "kill " << kill;
        }
        play();
        EXPECT_TRUE(gameStats().loaded && gameStats().myMap) << "kill " << kill;
        endRun();
    }
}

TEST_F(OneGameACity, AGameStartedTheMomentTheLastEndsWaitsForItAndLoadsWhatItSaved) {
    playSample(bench::SampleCity::town);
    cipher.emplace(player->game.base.settings.savePassPhrase);
    endRun();
    struct Ending {
        std::string_view name;
        std::function<void(GameProcess&)> end;
        /// Of the 30 s played, how many the next game must find in the record.
        double seconds;
    };
    const Ending endings[] = {
        // The system lets the lock go a moment after the kill; the next game starts before that.
        {"killed", [](GameProcess& game) { game.send(SIGKILL); }, 0},
        // The answer comes as the window closes, before the final save that the game holds the city for.
        {"quit", [](GameProcess& game) { game.run("quit"); }, 20},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        const std::optional<double> before = savedTimePlayed();
        ASSERT_TRUE(before);
        GameProcess last({.arguments = {"--home", home.path, "--time", std::to_string(options.time)}});
        ASSERT_TRUE(last.run("wait 30000"));
        ending.end(last);
        ASSERT_NO_THROW(play());
        player->waitUntil("the city", [this] { return gameStats().loaded; });
        EXPECT_TRUE(gameStats().myMap);
        EXPECT_GE(gameStats().timePlayed, *before + ending.seconds);
        EXPECT_TRUE(last.kill());
        endRun();
    }
    expectSavesReadable();
}

} // namespace
} // namespace journeys
