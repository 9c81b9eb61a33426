#include "journeys/game_process.hpp"
#include "support/temporary_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace journeys {
namespace {

namespace fs = std::filesystem;

// Games on two cities share one temporary folder. Those killed on the one leave their private folders there;
// the next game to start removes them, and leaves the folder of the game that plays on the other meanwhile.
TEST(TemporaryFolder, TheNextStartClearsWhatKilledGamesLeftAndNotWhatAPlayingGameHolds) {
    const support::TemporaryFolder run;
    const std::string temporary = run.path + "/temporary";
    fs::create_directory(temporary);
    const auto held = [&] {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(temporary))
            names.insert(entry.path().filename());
        return names;
    };
    const auto on = [&](const std::string& city) {
        return Spawn{.arguments = {"--home", run.path + "/" + city}, .environment = {"TMPDIR=" + temporary}};
    };

    GameProcess playing(on("played"));
    ASSERT_TRUE(playing.run("status"));
    const std::set<std::string> playingOwn = held();
    ASSERT_EQ(playingOwn.size(), 1U);
    std::set<std::string> leftByKills;
    for (int kill = 1; kill <= 3; ++kill) {
        const std::set<std::string> before = held();
        GameProcess killed(on("killed"));
        // The first answer comes once the game has made its folder.
        ASSERT_TRUE(killed.run("status")) << "kill " << kill;
        EXPECT_TRUE(killed.kill()) << "kill " << kill;
        for (const std::string& name : held())
            if (!before.contains(name))
                leftByKills.insert(name);
        // Each start cleared the folder of the game killed before it.
        EXPECT_EQ(held().size(), 2U) << "kill " << kill;
    }
    ASSERT_EQ(leftByKills.size(), 3U) << "each kill leaves the folder of the game killed";

    {
        GameProcess next(on("killed"));
        ASSERT_TRUE(next.run("status"));
        const std::set<std::string> afterTheStart = held();
        for (const std::string& name : leftByKills)
            EXPECT_FALSE(afterTheStart.contains(name)) << name << " of a killed game";
        EXPECT_TRUE(afterTheStart.contains(*playingOwn.begin())) << "the playing game's own";
        EXPECT_EQ(afterTheStart.size(), 2U);
        next.run("quit");
        EXPECT_EQ(next.exitStatus(), 0);
    }
    EXPECT_EQ(held(), playingOwn);
    EXPECT_TRUE(playing.run("wait 1000"));
    playing.run("quit");
    EXPECT_EQ(playing.exitStatus(), 0);
    EXPECT_TRUE(held().empty());
}

} // namespace
} // namespace journeys
