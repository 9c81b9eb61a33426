#include "state/saved_fields.hpp"
#include "support/headless_state.hpp"

#include <gtest/gtest.h>

namespace plotmere {
namespace {

struct Game : support::HeadlessState {
    void serve(const std::string& endpoint, const std::string& body) {
        goOnline();
        http.respond = [=](const engine::HttpRequest& request) {
            return engine::HttpResponse{.status = request.url.find(endpoint) == std::string::npos ? 500 : 200,
                                        .body = body};
        };
    }

    void start() {
        recordLoader.getTime();
        recordLoader.getData();
        scheduler.step();
        EXPECT_TRUE(gameStats.gotData);
    }
};

TEST(RecordLoader, ANewInstallOfflineIsReadyAtOnce) {
    Game game;
    game.recordLoader.getTime();
    game.recordLoader.getData();
    EXPECT_TRUE(game.gameStats.gotData);
    EXPECT_EQ(game.gameStats.startdeviceID, game.device.info().id);
    EXPECT_EQ(game.gameStats.timeLastDailyBonus + 86'400, game.gameStats.gameTime + 120);
    EXPECT_EQ(game.gameStats.messageLog.at(0).message,
              "could not restore city configuration from internet, device is offline");
}

TEST(RecordLoader, ARecordWithANumberOutOfRangeIsPlayedOnAndItsFileKept) {
    Game game;
    const std::string record =
        R"({"deviceID":"local","firstLoad":0,"level":12,"money":1)" + std::string(10'000, '0') + "}";
    game.saveFiles.saveRecord(record);
    game.saveFiles.finishWrites();
    const std::optional<std::string> file = game.files.read(engine::Folder::documents, "config");
    game.start();
    EXPECT_FALSE(game.gameStats.firstLoad) << "no new install";
    EXPECT_EQ(game.gameStats.level, 12);
    EXPECT_EQ(game.gameStats.getMoney(), maxSavedMoney);
    for (const char* name : {"config", "config.unreadable-1"})
        EXPECT_EQ(game.files.read(engine::Folder::documents, name), file) << name;
    // As at the next start, should the game end before it saves.
    EXPECT_TRUE(game.saveFiles.loadRecord());
    EXPECT_FALSE(game.files.exists(engine::Folder::documents, "config.unreadable-2")) << "kept once";
}

TEST(RecordLoader, TheServersCopyIsTakenOverOnlyWhenItIsFurtherOn) {
    const char* played = R"({"deviceID":"local","xp":100,"timePlayed":5})";
    const struct {
        const char *local, *server, *deviceID;
        bool takenOver;
    } cases[] = {
        {played, R"({"deviceID":"remote","xp":101})", "remote", true},
        {played, R"({"deviceID":"remote","xp":100})", "local", false},
        {played, R"({"deviceID":"a b\n","xp":101})", "local", true},
        {played, R"({"deviceID":"remote","xp":)", "local", false},
        {R"({"deviceID":"local","xp":100})", R"({"deviceID":"remote","xp":1})", "remote", true},
        {nullptr, R"({"deviceID":"remote","xp":0})", "remote", true},
        {nullptr, R"({"deviceID":"remote"})", "0123456789abcdef", false},
    };
    for (const auto& [local, server, deviceID, takenOver] : cases) {
        Game game;
        if (local)
            game.saveFiles.saveRecord(local);
        game.serve("get.php", server);
        game.start();
        EXPECT_EQ(game.run.deviceID, deviceID) << server;
        EXPECT_EQ(game.gameStats.needsMyMapRefresh, takenOver) << server;
        EXPECT_EQ(game.gameStats.messageLog.size(), takenOver && !local ? 1u : 0u) << server;
    }
}

TEST(RecordLoader, TheClockFollowsTheServerOnlyWhenItTellsATime) {
    for (const auto& [reply, time] :
         {std::pair{"1800000000\n", 1.8e9}, {"", 1.75e9}, {"404", 1.75e9}, {"1e300", 1.75e9}}) {
        Game game;
        game.serve("gettime.php", reply);
        game.start();
        EXPECT_EQ(game.gameStats.gameTime, time) << reply;
        EXPECT_EQ(game.gameStats.lastOnlineSaveTime, time - 60);
    }
}

TEST(RecordLoader, NightFollowsTheSettingAndTheHourButNeverTheIntroduction) {
    const struct {
        int firstLoad, dayNight, hour;
        bool isNight;
    } cases[] = {{0, 1, 5, true},   {0, 1, 6, false}, {0, 1, 20, false}, {0, 1, 21, true},
                 {0, 2, 23, false}, {0, 3, 12, true}, {1, 3, 23, false}};
    for (const auto& [firstLoad, dayNight, hour, isNight] : cases) {
        Game game;
        game.clock.skip(std::chrono::hours(hour - game.clock.calendar(game.clock.unixTime()).tm_hour));
        game.saveFiles.saveRecord(fmt::format(R"({{"firstLoad":{},"dayNight":{}}})", firstLoad, dayNight));
        game.start();
        EXPECT_EQ(game.gameStats.isNight, isNight) << "setting " << dayNight << " at " << hour;
    }
}

} // namespace
} // namespace plotmere
