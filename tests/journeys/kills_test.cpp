/*
 * Runs the game as a child process on the test's home folder, feeds it text commands, kills it
 * with SIGKILL at a random moment, and then loads the same folder in the test's own game to see
 * what survived. One test sends random commands and follows the played time in the saved record;
 * the other replays a rehearsed placement or sale and checks that record and map tell the same
 * story. Both take turns between the two games: the test's own run is ended before a child starts,
 * and the child is gone before play() is called. options.time moves forward at each turn, so a
 * later launch never sees an earlier clock.
 */
#include "city/grid/construction.hpp"
#include "city/grid/rebuild.hpp"
#include "city/storage/tile_record.hpp"
#include "drive/icons.hpp"
#include "journeys/game_process.hpp"
#include "journeys/journey.hpp"
#include "state/saved_map.hpp"

#include <random>
#include <thread>

namespace journeys {
namespace {

/// The game is killed at random moments as it starts, plays, edits and saves the town. Each time, the next
/// launch must load a city no older than the last record that had reached the disk. PLOTMERE_KILLS makes a
/// longer run.
class Kills : public Journey {
protected:
    Kills() {
        // Drops what the game prints; the summaries at the end of the tests go to std::cout and
        // still appear.
        options.print = [](std::string_view) {};
    }

    /// The id of the building on every tile of the map, as the catalogue of the running game reads them.
    std::vector<std::string> buildingsOf(const plotmere::SavedMap& map) const {
        std::vector<std::string> ids;
        for (const std::vector<std::string>& column : map)
            for (const std::string& record : column) {
                // Needs a running game, because the catalogue and the log are taken from player;
                // call it between play() and endRun().
                const plotmere::Tile tile =
                    readTileRecord(record, player->game.base.catalogue, 0, player->game.base.host.log);
                // An empty tile adds an empty name instead of being skipped, so equal positions in
                // two lists mean the same tile. Only names are kept, so other tile data may change
                // without upsetting a comparison.
                ids.push_back(tile.building ? tile.building->name : "");
            }
        return ids;
    }

    /// A command at random, of those that play, edit and save.
    std::string anyCommand() {
        // Both ends are included: within(0, 9) gives ten equally likely values.
        const auto within = [this](int low, int high) {
            return std::uniform_int_distribution(low, high)(chance);
        };
        // Out of ten commands on average, two are taps and two are long waits, and each other case
        // gets one.
        switch (within(0, 9)) {
        case 0:
        case 1: return fmt::format("tap {} {}", within(0, 960), within(0, 540));
        case 2:
            return fmt::format("drag {} {} {} {}", within(0, 960), within(0, 540), within(0, 960),
                               within(0, 540));
        case 3: return "key back";
        case 4: return fmt::format("wheel {}", within(-2, 2));
        case 5: return "suspend";
        case 6: return "resume";
        // One in 21 of the draws that land here quits, which makes about one command in 210; a
        // more common quit would end most rounds before the kill.
        case 7: return within(0, 20) == 0 ? "quit" : "wait 100";
        default: return fmt::format("wait {}", within(200, 4000));
        }
    }

    // A fixed seed, and a new fixture for each test, so every test starts on the same sequence.
    // Where a kill lands still depends on the timing of the machine.
    std::mt19937_64 chance{1};
};

TEST_F(Kills, LoseNoCity) {
    playSample(bench::SampleCity::town);
    // Must come before endRun(), while there is still a game to take the pass phrase from.
    cipher.emplace(player->game.base.settings.savePassPhrase);
    endRun();
    int savesSeen = 0;
    int commandsAnswered = 0;
    const std::uint64_t kills = fromEnvironment("PLOTMERE_KILLS", 4);
    std::uint64_t killsRun = 0;
    // A failed expectation stops the loop before the next kill can change the home folder. The
    // failing round is still counted in killsRun, unless an assertion has left the test at once.
    for (std::uint64_t kill = 1; kill <= kills && !HasFailure(); ++kill, ++killsRun) {
        options.time += 3600;
        // The lower bound for this round, read before the process starts; it only takes on values
        // that were seen on the disk.
        std::optional<double> confirmed = savedTimePlayed();
        ASSERT_TRUE(confirmed);
        {
            GameProcess game({.arguments = {"--home", home.path, "--seed", std::to_string(kill), "--time",
                                            std::to_string(options.time)}});
            // The first answer comes once the game has been made; from then on it starts, plays and saves.
            ASSERT_TRUE(game.run("status")) << "kill " << kill;
            // Drawn on this thread and handed to the killer by value, so the generator is never
            // used by two threads.
            const auto moment = std::chrono::milliseconds(std::uniform_int_distribution(0, 6000)(chance));
            // Sleeps a millisecond at a time so that a stop request ends the wait early. The
            // signal is sent in both cases, at the deadline and on a stop, so after join() it has
            // gone out.
            std::jthread killer([&game, moment](const std::stop_token& stop) {
                for (auto end = std::chrono::steady_clock::now() + moment;
                     !stop.stop_requested() && std::chrono::steady_clock::now() < end;)
                    std::this_thread::sleep_for(1ms);
                ::kill(game.id(), SIGKILL);
            });
            // Runs until a command gets no answer. The record is read after each answer, so
            // whatever it shows had reached the disk before the kill.
            while (const auto answer = game.run(anyCommand())) {
                const std::optional<double> saved = savedTimePlayed();
                if (saved && *saved != *confirmed)
                    ++savesSeen;
                // A record that cannot be read at this instant keeps the previous bound, as the
                // game is still running and may be saving. After the kill the same read has to
                // succeed.
                confirmed = saved.value_or(*confirmed);
                ++commandsAnswered;
            }
            // Before the process is reaped, so that its id cannot have gone to another.
            killer.request_stop();
            killer.join();
            EXPECT_TRUE(game.kill()) << "the game crashed before kill " << kill;
        }
        // Read before play(), so that it judges the files as the killed process left them. A save
        // may have landed after the last look, hence at least rather than equal: with 120
        // confirmed, 125 passes and 110 is a lost save.
        const std::optional<double> onDisk = savedTimePlayed();
        ASSERT_TRUE(onDisk) << "kill " << kill;
        EXPECT_GE(*onDisk, *confirmed) << "kill " << kill;
        const std::optional<plotmere::SavedMap> mapOnDisk =
            plotmere::decodeMap(savedText("data").value_or(""));
        ASSERT_TRUE(mapOnDisk) << "kill " << kill;
        options.time += 1800;
        play();
        EXPECT_TRUE(gameStats().myMap && gameStats().loaded) << "kill " << kill;
        EXPECT_GE(gameStats().timePlayed, *confirmed) << "kill " << kill;
        // The very city of the file, rather than a new island in its place.
        EXPECT_EQ(buildingsOf(writeTiles(city().city)), buildingsOf(*mapOnDisk)) << "kill " << kill;
        expectSavesReadable();
        endRun();
    }
    std::cout << fmt::format("{} kills; {} commands answered and {} saves seen on the disk before them\n",
                             killsRun, commandsAnswered, savesSeen);
}

/// The taps of a placement and of a sale, at the places that a rehearsal found, with the game killed
/// part-way.
class KillsWhileEditing : public Kills, public testing::WithParamInterface<bench::SampleCity> {
protected:
    // The site lies midway between the corners of the plot: (20 + 24) / 2 = 22 on both axes.
    static constexpr plotmere::TileArea plot{{20, 20}, {24, 24}};
    static constexpr plotmere::TilePos site{22, 22};

    /// What a save stands for: the record's count of buildings built and taken down, and the money spent;
    /// and whether the map has the caravan.
    struct Pair {
        double built = 0;
        double destroyed = 0;
        double spent = 0;
        bool hasCaravan = false;
        bool operator==(const Pair&) const = default;
    };

    // The three numbers come from the record and hasCaravan from the map, so a record and a map of
    // different moments give a combination that matches neither state of the round.
    Pair loaded() {
        return {gameStats().totalBuildingsBuilt, gameStats().totalBuildingsDestroyed,
                gameStats().totalMoneySpent, city().city.buildings[site].buildingId() == "r1"};
    }

    std::string at(engine::Point point) const { return fmt::format("{} {}", point.x, point.y); }

    /// Places a caravan on the site and sells it again, noting down where each tap went.
    void rehearse() {
        // Each step is done in this game and also written down as a text command with the same
        // wait. A failed assertion in here only leaves rehearse(); the test then runs no kills,
        // because its loop checks HasFailure().
        const engine::Point build = city().hud.bottomBar.button(plotmere::HudControl::build).localToContent();
        player->tap(build);
        player->wait(400ms);
        placing = {"tap " + at(build), "wait 400"};
        // The pop-up of sub-categories spends the touch that takes it away.
        if (player->shows("all")) {
            placing.insert(placing.end(), {"tap 480 300", "wait 300"});
            player->tap({480, 300});
            player->wait(300ms);
        }
        const std::optional<engine::Point> thumbnail = thumbnailOf("caravan");
        ASSERT_TRUE(thumbnail);
        placing.insert(placing.end(), {"tap " + at(*thumbnail), "wait 700", "tapText BUILD", "wait 700",
                                       fmt::format("look {} {} 1", site.x, site.y),
                                       fmt::format("tapTile {} {}", site.x, site.y), "wait 400"});
        player->tap(*thumbnail);
        player->wait(700ms);
        player->tapText("BUILD");
        player->wait(700ms);
        player->look(site);
        player->tapTile(site);
        player->wait(400ms);
        const auto yes = drive::findIcon(*player, plotmere::Icon::yes);
        ASSERT_TRUE(yes);
        // The confirming tap has to stay the last entry: the test starts most of its killers just
        // before the last command.
        placing.push_back("tap " + at(*yes));
        player->tap(*yes);
        player->wait(2s);
        ASSERT_TRUE(loaded().hasCaravan);

        selling = {fmt::format("look {} {} 1", site.x, site.y), fmt::format("tapTile {} {}", site.x, site.y),
                   "wait 400"};
        player->look(site);
        player->tapTile(site);
        player->wait(400ms);
        const auto remove = drive::findIcon(*player, plotmere::Icon::remove);
        ASSERT_TRUE(remove);
        selling.insert(selling.end(), {"tap " + at(*remove), "wait 400"});
        player->tap(*remove);
        player->wait(400ms);
        const auto confirm = drive::findIcon(*player, plotmere::Icon::yes);
        ASSERT_TRUE(confirm);
        selling.insert(selling.end(), {"tap " + at(*confirm), "wait 400"});
        player->tap(*confirm);
        player->wait(400ms);
        // If this question comes up, its answer becomes the last command of the sale in place of
        // the wait.
        if (player->shows("YES")) {
            selling.emplace_back("tapText YES");
            player->tapText("YES");
        }
        player->wait(2s);
        ASSERT_FALSE(loaded().hasCaravan);
    }

    /// What an interrupted save may have left in the documents folder.
    int filesLeftOver() const {
        // Looks only at the top level of the folder; each matching name adds one.
        int count = 0;
        for (const auto& file : std::filesystem::directory_iterator(home.path)) {
            const std::string name = file.path().filename();
            count += name == "configtmp" || name == "datatmp" || name == "commit" ||
                     name.find(".draft-") != std::string::npos;
        }
        return count;
    }

    std::vector<std::string> placing;
    std::vector<std::string> selling;
};

TEST_P(KillsWhileEditing, LeaveTheRecordAndTheMapOfOneMoment) {
    playSample(GetParam(), [](bench::SampleGame& sample) {
        // Clears three tiles more than the plot on each side. The noise is set after the reset,
        // which would otherwise wipe it, and the derived data is rebuilt once all tiles have
        // changed.
        for (plotmere::TilePos at : plot.grown(3)) {
            sample.city.buildings[at] = {};
            sample.city.buildings[at].noise = 0.5;
        }
        plotmere::rebuildDerivedData(sample.city);
        sample.gameStats.appRated = true;
        sample.gameStats.setMoney(50'000'000);
    });
    cipher.emplace(player->game.base.settings.savePassPhrase);
    rehearse();
    endRun();
    int duringASave = 0;
    int old = 0;
    int renewed = 0;
    int mismatched = 0;
    int leftOver = 0;
    const std::uint64_t kills = fromEnvironment("PLOTMERE_KILLS", 4);
    std::uint64_t killsRun = 0;
    for (std::uint64_t kill = 1; kill <= kills && !HasFailure(); ++kill, ++killsRun) {
        options.time += 600;
        play();
        const Pair before = loaded();
        // The round does whatever the last one left open: if a placement survived its kill, this
        // round sells; if it was lost, this round places again.
        const bool isSale = before.hasCaravan;
        const std::string cityName = gameStats().cityName;
        // The state if the command goes through. From 12 built, 3 destroyed and no caravan, a
        // placement should give 13, 3 and a caravan. The money is left as it was and judged
        // separately through price.
        Pair after = before;
        after.hasCaravan = !isSale;
        if (isSale)
            ++after.destroyed;
        else
            ++after.built;
        endRun();
        {
            GameProcess game({.arguments = {"--home", home.path, "--seed", std::to_string(kill), "--time",
                                            std::to_string(options.time)}});
            ASSERT_TRUE(game.run("status")) << "kill " << kill;
            game.run("waitFor " + cityName);
            game.run("wait 1500");
            const std::vector<std::string>& commands = isSale ? selling : placing;
            // Most kills land just after the last tap, as the save is being written; the rest anywhere.
            const bool isAfterLastTap = chance() % 4 != 0;
            // In microseconds: up to 30 ms after the last tap, which is three rounds in four, or
            // up to 1.5 s from the first command.
            const auto moment = std::chrono::microseconds(
                std::uniform_int_distribution(0, isAfterLastTap ? 30'000 : 1'500'000)(chance));
            // Optional, because the start depends on the kind of round. Declared after game, so it
            // is destroyed first, and the thread has been joined before the process object it uses
            // goes away.
            std::optional<std::jthread> killer;
            const auto startKiller = [&] {
                killer.emplace([&game, moment](const std::stop_token& stop) {
                    for (auto end = std::chrono::steady_clock::now() + moment;
                         !stop.stop_requested() && std::chrono::steady_clock::now() < end;)
                        std::this_thread::sleep_for(100us);
                    ::kill(game.id(), SIGKILL);
                });
            };
            if (!isAfterLastTap)
                startKiller();
            // The killer starts before the last command is sent, so the kill can also land while
            // that command is being carried out.
            for (std::size_t step = 0; step < commands.size(); ++step) {
                if (isAfterLastTap && step + 1 == commands.size())
                    startKiller();
                if (!game.run(commands[step]))
                    break;
            }
            // Gives the killer time to strike while the save is written; the answer is ignored,
            // since the process is expected to die meanwhile.
            game.run("wait 3000");
            killer->request_stop();
            killer->join();
            EXPECT_TRUE(game.kill()) << "the game crashed before kill " << kill;
        }
        // Counted before play() and again after it: leftovers here show that the kill hit a save,
        // and the launch must have cleared them by the second count. This adds at most one per
        // kill, while leftOver adds every file.
        duringASave += filesLeftOver() > 0;
        play();
        leftOver += filesLeftOver();
        const Pair found = loaded();
        // The money that the caravan cost, once only if at all.
        const double price = found.spent - before.spent;
        // Old and new exclude each other, as they differ in hasCaravan. Anything between fails
        // both: 13 built without a caravan, after 12, is a new record beside an old map.
        const bool isOld = found.built == before.built && found.destroyed == before.destroyed &&
                           found.hasCaravan == before.hasCaravan;
        // A placement must also have cost something; a sale has no such condition.
        const bool isNew = found.built == after.built && found.destroyed == after.destroyed &&
                           found.hasCaravan == after.hasCaravan && (isSale || price > 0);
        old += isOld;
        renewed += isNew;
        mismatched += !isOld && !isNew;
        EXPECT_TRUE(isOld || isNew) << "kill " << kill << (isSale ? ", a sale" : ", a placement");
        endRun();
    }
    EXPECT_EQ(leftOver, 0);
    std::cout << fmt::format("{:>6} {:>13} {:>9} {:>9} {:>11} {:>10}\n", "kills", "during a save", "pair old",
                             "pair new", "mismatched", "left over");
    std::cout << fmt::format("{:>6} {:>13} {:>9} {:>9} {:>11} {:>10}\n", killsRun, duringASave, old, renewed,
                             mismatched, leftOver);
}

INSTANTIATE_TEST_SUITE_P(Cities, KillsWhileEditing,
                         testing::Values(bench::SampleCity::town, bench::SampleCity::metropolis),
                         [](const auto& city) {
                             return std::string(city.param == bench::SampleCity::town ? "town"
                                                                                      : "metropolis");
                         });

} // namespace
} // namespace journeys
