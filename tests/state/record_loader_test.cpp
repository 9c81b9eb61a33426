/*
 * Starts a headless game with chosen files, server replies and hours, and checks the record, map
 * and clock that it begins with. Game gives a test a state layer with a scripted server;
 * LostRecord builds on it, saves a town, spoils its record and then runs fresh state layers over
 * the same files. Within Game's start, getTime comes before getData, and the outcome is checked
 * after a scheduler step. Saves land on a writing thread, so raw files are read after
 * finishWrites. The last test repeats a start in forked processes, each allowed one step more than
 * the one before.
 */
#include "state/saved_fields.hpp"
#include "support/headless_state.hpp"
#include "support/stop_at_step.hpp"

#include <gmock/gmock.h>

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace plotmere {
namespace {

struct Game : support::HeadlessState {
    // Answers 200 to a URL that contains the endpoint and 500 to the rest, with the same body in
    // both cases, so a loader that ignored the status would take the body for the wrong request.
    // The lambda copies both strings because it outlives this call.
    void serve(const std::string& endpoint, const std::string& body) {
        goOnline();
        http.respond = [=](const engine::HttpRequest& request) {
            return engine::HttpResponse{.status = request.url.find(endpoint) == std::string::npos ? 500 : 200,
                                        .body = body};
        };
    }

    // Unlike the offline test, which expects gotData straight after getData, this allows one
    // scheduler step, in which a scripted reply can arrive.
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
    // The last bonus is dated 86,280 seconds back, so that a day of 86,400 seconds is over 120
    // seconds into the game: at a gameTime of 1,750,000,000 it is 1,749,913,720.
    EXPECT_EQ(game.gameStats.timeLastDailyBonus + 86'400, game.gameStats.gameTime + 120);
    EXPECT_EQ(game.gameStats.messageLog.at(0).message,
              "could not restore city configuration from internet, device is offline");
}

TEST(RecordLoader, ARecordWithANumberOutOfRangeIsPlayedOnAndItsFileKept) {
    Game game;
    // The number is a one with 10,000 zeros, far above the largest double of about 1.8e308. It is
    // capped at maxSavedMoney, while the level beside it is read as usual.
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
    // When the local record has a timePlayed, xp decides: 101 beats 100, an equal 100 does not.
    // Without timePlayed the local 100 loses even to 1, and with no local record 0 is enough, but
    // a reply without xp is refused. The ID with a space and a newline is not adopted although its
    // record is, hence "local" beside true. JSON that is cut off changes nothing.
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
        // A message is logged when a device without a record gets one from the server; replacing
        // an existing record logs none.
        EXPECT_EQ(game.gameStats.messageLog.size(), takenOver && !local ? 1u : 0u) << server;
    }
}

TEST(RecordLoader, TheClockFollowsTheServerOnlyWhenItTellsATime) {
    // These replies come with status 200, so their text alone decides. A trailing newline is
    // accepted, while an empty text, "404" and "1e300" leave the clock at 1,750,000,000.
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
    // Setting 1 follows the clock: 5 and 21 are night, 6 and 20 are day. Setting 2 is day even at
    // 23, setting 3 is night even at 12, and a firstLoad of 1 overrides setting 3.
    const struct {
        int firstLoad, dayNight, hour;
        bool isNight;
    } cases[] = {{0, 1, 5, true},   {0, 1, 6, false}, {0, 1, 20, false}, {0, 1, 21, true},
                 {0, 2, 23, false}, {0, 3, 12, true}, {1, 3, 23, false}};
    for (const auto& [firstLoad, dayNight, hour, isNight] : cases) {
        Game game;
        // Moves the clock by whole hours from whatever hour it shows; from 15 to 5 that is a skip
        // of minus 10. It must come before start, which settles isNight.
        game.clock.skip(std::chrono::hours(hour - game.clock.calendar(game.clock.unixTime()).tm_hour));
        game.saveFiles.saveRecord(fmt::format(R"({{"firstLoad":{},"dayNight":{}}})", firstLoad, dayNight));
        game.start();
        EXPECT_EQ(game.gameStats.isNight, isNight) << "setting " << dayNight << " at " << hour;
    }
}

constexpr auto documents = engine::Folder::documents;

/// Hears what the save files tell the player of the files kept.
struct HeardKept final : SaveNotices {
    void fileKept(const KeptFile& file) override { kept.emplace_back(file.cause, file.keptAs); }
    std::vector<std::pair<KeptFile::Cause, std::string>> kept;
};

/// A town saved on the device, whose record is then lost.
struct LostRecord : Game {
    LostRecord() {
        saveFiles.saveImmediate(R"({"firstLoad":0,"xp":5000})", [this] { return town; });
        // The read below goes straight to the folder and does not wait for the writing thread.
        saveFiles.finishWrites();
        townFile = files.read(documents, "data").value();
    }

    // A failed write ends this function, not the test that called it.
    void loseRecord(bool isDeleted) {
        if (isDeleted)
            files.remove(documents, "config");
        else // bytes that are no record, as a damaged disk leaves them
            ASSERT_FALSE(files.write(documents, "config", std::string(832, '\x9c')));
    }

    /// The next start of the game, up to its new city.
    support::StateLayer& startAgain() {
        // emplace destroys the state layer of the previous start before it builds the next over
        // the same files, so a reference returned earlier is dead from here on. The listener is
        // set before getData in order to hear the notices as they arise.
        next.emplace(*this, http, catalogue);
        next->saveFiles.tellNoticesTo(&heard);
        next->recordLoader.getData();
        return *next;
    }

    // Sorted, since a folder lists its names in no fixed order.
    std::vector<std::string> filesLeft() const {
        std::vector<std::string> names = files.names(documents);
        std::erase(names, "lock");
        std::ranges::sort(names);
        return names;
    }

    // The two maps have no cell in common, so one comparison tells which city a file holds.
    const SavedMap town = SavedMap(20, std::vector<std::string>(20, "47,1,1750000000,r1,10,1750000000"));
    const SavedMap island = SavedMap(20, std::vector<std::string>(20, "53"));
    std::string townFile;
    std::optional<support::StateLayer> next;
    HeardKept heard;
};

// The new city must neither play the town with a record not its own nor be saved over it.
TEST(RecordLoader, AStartWithoutARecordItCanReadKeepsTheMapAsideForTheNewCity) {
    using enum KeptFile::Cause;
    using testing::ElementsAre;
    for (const bool isDeleted : {false, true}) {
        SCOPED_TRACE(isDeleted ? "deleted" : "832 bytes");
        LostRecord game;
        game.loseRecord(isDeleted);
        support::StateLayer& start = game.startAgain();
        EXPECT_TRUE(start.gameStats.firstLoad) << "a new install";
        EXPECT_FALSE(start.saveFiles.loadMap()) << "the town is not played";
        EXPECT_TRUE(game.files.read(documents, "data.replaced-1") == game.townFile);
        // The record is read first, so its copy is told before the map's; a deleted record leaves
        // nothing to copy.
        if (isDeleted)
            EXPECT_THAT(game.heard.kept, ElementsAre(std::pair(withoutRecord, "data.replaced-1")));
        else
            EXPECT_THAT(game.heard.kept, ElementsAre(std::pair(unreadable, "config.unreadable-1"),
                                                     std::pair(withoutRecord, "data.replaced-1")));

        // A second start before the new city was saved keeps nothing more, but tells again where the town
        // is: the first may have ended before its notice was shown.
        game.heard.kept.clear();
        game.startAgain();
        EXPECT_THAT(game.heard.kept, ElementsAre(std::pair(withoutRecord, "data.replaced-1")));
        // One file is the town's map; the second, after a damaged record, is config.unreadable-1.
        EXPECT_EQ(game.filesLeft().size(), isDeleted ? 1u : 2u);
        game.heard.kept.clear();
        // Nor does one with the town's map put back by hand keep it twice.
        ASSERT_FALSE(game.files.write(documents, "data", game.townFile));
        game.startAgain();
        EXPECT_THAT(game.heard.kept, ElementsAre(std::pair(withoutRecord, "data.replaced-1")));

        // The new city's saves stand beside the town's map.
        game.next->saveFiles.saveImmediate(R"({"firstLoad":0})", [&] { return game.island; });
        EXPECT_EQ(game.next->saveFiles.loadMap(), game.island);
        EXPECT_TRUE(game.files.read(documents, "data.replaced-1") == game.townFile);
        std::vector<std::string> left{"config", "data", "data.replaced-1"};
        // Inserted at its sorted place, because filesLeft returns sorted names.
        if (!isDeleted)
            left.insert(left.begin() + 1, "config.unreadable-1");
        EXPECT_EQ(game.filesLeft(), left);
    }
}

TEST(RecordLoader, AStartWithoutARecordOrAMapKeepsNothing) {
    LostRecord game;
    game.files.remove(documents, "data");
    game.loseRecord(true);
    game.startAgain();
    EXPECT_THAT(game.heard.kept, testing::IsEmpty());
    EXPECT_THAT(game.filesLeft(), testing::IsEmpty());
}

// The game ended at each step of a start that keeps the town and of the new city's first save.
TEST(RecordLoader, AStartEndedAtAnyStepLeavesTheMapUnderOneNameOrTheOther) {
    for (const bool isDeleted : {false, true}) {
        int stoppedAt = 1;
        // Each round begins with a new LostRecord and lets the child get one step further, until a
        // child reaches its end and exits with 0 instead of stoppedExit.
        for (bool stopped = true; stopped; ++stoppedAt) {
            SCOPED_TRACE(fmt::format("{}, step {}", isDeleted ? "deleted" : "832 bytes", stoppedAt));
            LostRecord game;
            game.loseRecord(isDeleted);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                // A forked process has no writing thread but the one that it starts.
                support::StopAtStep stop(stoppedAt);
                game.files.watchSteps(&stop);
                support::StateLayer& start = game.startAgain();
                start.saveFiles.saveImmediate(R"({"firstLoad":0})", [&] { return game.island; });
                start.saveFiles.finishWrites();
                // _exit runs none of the destructors and exit handlers inherited from the parent,
                // and keeps the child from going on to the next round.
                _exit(0);
            }
            int status = 0;
            waitpid(child, &status, 0);
            ASSERT_TRUE(WIFEXITED(status));
            stopped = WEXITSTATUS(status) == support::StopAtStep::stoppedExit;
            const auto isTown = [&](const char* name) {
                return game.files.read(documents, name) == game.townFile;
            };
            EXPECT_TRUE(isTown("data") || isTown("data.replaced-1"));
            // And so it stays through the next start, whatever that one finds.
            game.startAgain().saveFiles.finishWrites();
            // However early the child stopped, one complete start in the parent must give the town
            // its final name.
            EXPECT_TRUE(isTown("data.replaced-1"));
            EXPECT_FALSE(game.files.exists(documents, "data.replaced-2"));
            if (!stopped) {
                // A stopped child may have ended before the island was saved, so this holds for a
                // full run alone.
                EXPECT_EQ(game.next->saveFiles.loadMap(), game.island);
            }
        }
        // The counter is raised once more after the round that finishes: a finish at step 4 leaves
        // 5, which means that three rounds were stopped on the way.
        EXPECT_GT(stoppedAt, 4);
    }
}

} // namespace
} // namespace plotmere
