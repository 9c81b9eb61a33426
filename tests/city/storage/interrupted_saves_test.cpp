/*
 * Cuts a save short at one step on the disk after another and checks that a fresh start still
 * finds a record and a map that belong together. A child process does the save and exits at the
 * chosen step; the parent then reads the files as a new run of the game would. Money stands for
 * the record and the ground of one tile for the map, so a mixture of two saves shows as a pair
 * that is neither the old one nor the new. The second test leaves a periodic save halfway and
 * expects it on the disk all the same.
 */
#include "city/grid/rebuild.hpp"
#include "city/storage/map_saver.hpp"
#include "city/storage/tile_record.hpp"
#include "support/headless_state.hpp"
#include "support/stop_at_step.hpp"

#include <gmock/gmock.h>

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace plotmere {
namespace {

// Positions count from 1, so this tile is [0][0] of the saved map, which onDisk reads.
constexpr TilePos marked{1, 1};

/// The city that a save of one player's move stands for: its money in the record, and the ground of one
/// tile in the map.
struct Moment {
    double money = 0;
    int ground = 0;
    bool operator==(const Moment&) const = default;
};

/// The game as one run of it saves: the record and the map of a city, through the map saver.
struct SavingGame {
    explicit SavingGame(support::HeadlessState& device)
        : layer(device, device.http, device.catalogue),
          city(device.catalogue),
          saver(device.scheduler, {city, layer.gameStats, layer.recordKeeper, layer.saveFiles,
                                   layer.dataServer, device.run, notices, device.log}) {
        // With firstLoad set, the saver would write nothing.
        layer.gameStats.firstLoad = false;
        rebuildDerivedData(city);
    }

    void show(const Moment& moment) {
        layer.gameStats.setMoney(moment.money);
        city.buildings[marked].groundType = moment.ground;
    }

    support::StateLayer layer;
    City city;
    PlayerNotices notices;
    MapSaver saver;
    // Declared last, so that it is destroyed first, while the saver and the save files it was
    // given still exist.
    OwnMapLink mapLink{layer.saveFiles, saver};
};

class InterruptedSaves : public testing::Test, protected support::HeadlessState {
protected:
    InterruptedSaves() { run.customerDebug = false; }

    /// What a fresh start finds on the disk.
    std::optional<Moment> onDisk() {
        // A layer of its own, so that nothing is answered from the memory of the one that saved.
        support::StateLayer fresh(*this, http, catalogue);
        const std::optional<SavedRecord> record = fresh.saveFiles.loadRecord();
        const std::optional<SavedMap> map = fresh.saveFiles.loadMap();
        if (!record || !map)
            return std::nullopt;
        GameStats stats;
        record->restoreInto(stats, 0);
        return Moment{stats.getMoney(), readTileRecord((*map)[0][0], catalogue, 0, log).groundType};
    }

    std::vector<std::string> filesLeft() const {
        std::vector<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(home.path))
            names.push_back(file.path().filename());
        std::ranges::sort(names);
        return names;
    }
};

TEST_F(InterruptedSaves, LeaveTheRecordAndTheMapOfOneSave) {
    // Both halves differ, so the record of one save with the map of the other, {2500, 0} or {1000,
    // 2}, matches neither.
    const Moment before{1000, 0};
    const Moment after{2500, 2};
    struct Case {
        std::string_view name;
        std::function<void(SavingGame&)> save;
    };
    const Case cases[] = {
        {"a placement", [](SavingGame& game) { game.saver.saveMap({.upload = true, .force = true}); }},
        {"closing", [](SavingGame& game) { game.saver.saveMap({.force = true, .callback = [] {}}); }},
        {"a periodic save",
         [&](SavingGame& game) {
             // An ordinary save is spread over frames, so they have to pass before it is written.
             game.saver.saveMap();
             scheduler.run(1s);
         }},
        {"the record alone, after the income sweep",
         [](SavingGame& game) { game.layer.recordKeeper.saveData(); }},
    };
    for (const Case& save : cases) {
        int stoppedAt = 1;
        // Each round stops one step later, until a child gets through the save without being
        // stopped. That last round must show the new state and nothing else.
        for (bool stopped = true; stopped; ++stoppedAt) {
            home.clear();
            {
                // Scoped so that this game is gone before the fork and the earlier save is
                // complete on the disk.
                SavingGame game(*this);
                game.show(before);
                game.saver.saveMap({.force = true});
                game.layer.saveFiles.finishWrites();
            }
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                // A forked process has no writing thread but the one that it starts.
                SavingGame game(*this);
                game.show(after);
                support::StopAtStep stop(stoppedAt);
                // Watched only from here on, so that step 1 is the first step of the save under
                // test.
                files.watchSteps(&stop);
                save.save(game);
                // The writing is done on another thread, so the child has to wait for it before it
                // leaves.
                game.layer.saveFiles.finishWrites();
                // Ends the child without destructors or exit handlers and keeps it from going on
                // with the test, which is the parent's to finish.
                _exit(0);
            }
            int status = 0;
            waitpid(child, &status, 0);
            // A child killed by a signal fails here; a planned stop is a normal exit with a status
            // of its own.
            ASSERT_TRUE(WIFEXITED(status)) << save.name;
            stopped = WEXITSTATUS(status) == support::StopAtStep::stoppedExit;
            const std::optional<Moment> found = onDisk();
            ASSERT_TRUE(found) << save.name << ", step " << stoppedAt;
            if (stopped)
                EXPECT_THAT(*found, testing::AnyOf(before, after)) << save.name << ", step " << stoppedAt;
            else
                EXPECT_EQ(*found, after) << save.name;
            // Once the fresh start has read the two files, no half-written or temporary one may
            // lie beside them.
            EXPECT_THAT(filesLeft(), testing::ElementsAre("config", "data"))
                << save.name << ", step " << stoppedAt;
        }
        // If the first child were never stopped, the loop would end with stoppedAt at 2, so a
        // higher number proves that at least one stop took place.
        EXPECT_GT(stoppedAt, 2) << save.name;
    }
}

TEST_F(InterruptedSaves, APeriodicSaveUnderWayLandsWhenTheOwnCityIsLeftOrTheGameSuspended) {
    struct Case {
        std::string_view name;
        std::function<void(SavingGame&)> leave;
    };
    const Case cases[] = {
        // As a visit leaves it, or a suspension stops the frames: what is saved must reach the disk first.
        {"a visit",
         [&](SavingGame& game) {
             game.layer.saveFiles.finishWrites();
             game.layer.gameStats.myMap = false;
             // The frames that the save had left now run with myMap off, and must not spoil what
             // finishWrites put on the disk.
             scheduler.run(1s);
         }},
        {"a suspension", [](SavingGame& game) { game.layer.saveFiles.finishWrites(); }},
    };
    for (const Case& leave : cases) {
        home.clear();
        SavingGame game(*this);
        game.show({1000, 0});
        game.saver.saveMap({.force = true});
        game.layer.saveFiles.finishWrites();

        game.show({2500, 2});
        game.saver.saveMap();
        // Ten frames are about a quarter of an ordinary save, so the new state is still on its way
        // when the city is left.
        scheduler.run(10 * engine::stepTime);
        leave.leave(game);
        EXPECT_EQ(onDisk(), (Moment{2500, 2})) << leave.name;
        EXPECT_FALSE(game.layer.gameStats.saving) << leave.name;
    }
}

} // namespace
} // namespace plotmere
