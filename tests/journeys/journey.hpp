#pragma once

#include "drive/driver.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>

namespace journeys {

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
        options.launch.settingsFile = home.path + "/settings.json";
        ASSERT_FALSE(engine::replaceFile(options.launch.settingsFile, json));
    }

    support::TemporaryFolder home;
    drive::Options options;
    std::vector<std::string> printed;
    std::size_t expectedErrors = 0;
    std::optional<drive::Driver> player;
};

} // namespace journeys
