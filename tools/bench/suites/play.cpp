#include "app/city_game.hpp"
#include "bench/cities/sample_game.hpp"
#include "bench/suites/processors.hpp"
#include "bench/suites/suites.hpp"
#include "drive/driver.hpp"
#include "engine/core/private_folder.hpp"
#include "frame/core/limits.hpp"

#include <filesystem>
#include <numbers>

namespace bench {
namespace {

using namespace plotmere;

constexpr double frameBudgetMs = 16;
/// From the loading screen to play, on a small machine.
constexpr double startBudgetMs = 500;
constexpr int smallMachine = 2;
/// Of which the median is told, since a real time varies with whatever else the machine does.
constexpr int startRuns = 5;
constexpr double heapBudgetMiB = 150;
constexpr double textureBudgetMiB = 256;

double wholeMiB(std::size_t bytes) {
    constexpr double mebibyte = 1 << 20;
    return std::floor(static_cast<double>(bytes) / mebibyte);
}

void addMemory(Report& report, const drive::Driver& player, std::string_view when) {
    const engine::MemoryUse memory = player.device.memoryUse();
    report.add(fmt::format("{}: heap", when), wholeMiB(memory.heapBytes), "MiB", heapBudgetMiB);
    report.add(fmt::format("{}: textures", when), wholeMiB(memory.textureBytes), "MiB", textureBudgetMiB);
}

/// Ten seconds of a brisk drag in circles, with all traffic out, while the statistics are recalculated
/// and the map is saved as the game does it now and then.
void measurePanning(Report& report, drive::Driver& player) {
    CityGame& city = player.city();
    const engine::Group master = city.world.layers.masterDisplayGroup;
    int frame = 0;
    const drive::Measurement measured = player.measure(10s, [&] {
        const double angle = 2 * std::numbers::pi * frame / 300;
        master.translate({10 * std::cos(angle), -5 * std::sin(angle)});
        if (frame % 300 == 30)
            city.simulation.statistics.reCalculateStats();
        if (frame % 300 == 150)
            city.mapSaver.saveMap();
        ++frame;
    });
    report.add("panning through recalculations and saves: worst frame", measured.frameMs.max, "ms",
               frameBudgetMs);
    report.add("and at the median", measured.frameMs.median, "ms");
    report.add("its draw calls", measured.drawn.drawCalls, "", 100);
}

/// Five seconds of play in which the record is saved alone, with the map at once and as the periodic save
/// does, and in the same frame as a map save, as a confirmed edit asks for them while a periodic save runs.
void measureSaving(Report& report, drive::Driver& player) {
    CityGame& city = player.city();
    RecordKeeper& recordKeeper = player.game.base.recordKeeper;
    int frame = 0;
    const auto save = [&] {
        if (frame % 60 == 10)
            city.mapSaver.saveMap();
        if (frame % 60 == 20)
            recordKeeper.saveData();
        if (frame % 60 == 30) {
            recordKeeper.saveData();
            city.mapSaver.saveMap({.upload = true, .force = true});
        }
        if (frame % 60 == 40) {
            recordKeeper.saveData();
            city.mapSaver.saveMap();
        }
        ++frame;
    };
    // The first saves of a run make the copies of the map that the later ones use again.
    player.measure(1s, save);
    const drive::Measurement measured = player.measure(5s, save);
    report.add("saves of the record and the map, together and apart: worst frame", measured.frameMs.max, "ms",
               frameBudgetMs);
}

/// Twenty seconds of play at each of three zooms, with the roads as full as they can be: the logic of a
/// frame, and the frame with its batching, as the game runs them.
void measureTrafficInPlay(Report& report, drive::Driver& player) {
    constexpr TilePos middle{100, 100};
    report.addRate("cars and trucks", player.city().traffic.counts().maxCarsAdjusted, "", limits::maxCars);
    for (const auto& [zoom, view] :
         {std::pair{0.5, "zoomed out"}, {0.85, "all cars moving"}, {1.25, "with pedestrians"}}) {
        player.look(middle, zoom);
        player.measure(3s);
        const drive::Measurement measured = player.measure(20s);
        report.add(fmt::format("{}: logic at the median", view), measured.logicMs.median, "ms", 0.5);
        report.add(fmt::format("{}: with batching", view), measured.frameMs.median, "ms", 2);
        report.add(fmt::format("{}: at the 99th percentile", view), measured.frameMs.p99, "ms", 4);
        report.add(fmt::format("{}: draw calls", view), measured.drawn.drawCalls, "", 100);
    }
    report.add("pedestrians", player.city().traffic.counts().totalPeople, "");
}

drive::Options quietIn(const std::string& home) {
    drive::Options options{.print = [](std::string_view) {}};
    options.launch.home = home;
    return options;
}

struct Start {
    /// The game thread's processor time until the loading screen, within its waits.
    double splashMs = 0;
    /// From the loading screen to play.
    Span span;
    /// The most that textures held at any moment, from the game's launch to play.
    std::size_t textureBytes = 0;
};

/// The waits of start-up are frames on the virtual clock, and cost only what those frames do. Pictures are
/// decoded on other threads meanwhile, and the main thread may wait for them or decode some itself.
Start startUp(drive::Driver& player) {
    Start start;
    start.splashMs = processorMs([&] {
        player.waitUntil("the loading screen", [&] { return player.game.base.loadingScreen.isShown(); });
    });
    start.span = measureSpan([&] {
        player.waitUntil(
            "play to begin", [&] { return player.game.city && player.game.base.gameStats.loaded; }, 120s);
    });
    start.textureBytes = player.machine.display.mostTextureBytes();
    return start;
}

struct StartOnSmallMachine {
    ProcessorChoice processors;
    /// Medians.
    Span span;
    /// The most of every start.
    std::size_t textureBytes = 0;
};

/// Each time in a game of its own, on a copy of the city.
StartOnSmallMachine measureStartOnSmallMachine(const std::string& city) {
    std::vector<double> wall, ownThread, allThreads;
    std::size_t textureBytes = 0;
    const OnProcessors small(smallMachine);
    for (int run = 0; run < startRuns; ++run) {
        const engine::PrivateFolder home;
        std::filesystem::copy(city, home.path(), std::filesystem::copy_options::recursive);
        drive::Driver player(quietIn(home.path()));
        const Start start = startUp(player);
        wall.push_back(start.span.wallMs);
        ownThread.push_back(start.span.processorMs);
        allThreads.push_back(start.span.allThreadsMs);
        textureBytes = std::max(textureBytes, start.textureBytes);
    }
    return {small.choice(), {medianOf(ownThread), medianOf(wall), medianOf(allThreads)}, textureBytes};
}

} // namespace

void measurePlay(Report& report) {
    const engine::PrivateFolder home;
    StartOnSmallMachine small;
    {
        const engine::PrivateFolder city;
        writeSampleCity(SampleCity::metropolis, city.path(), {});
        small = measureStartOnSmallMachine(city.path());
        std::filesystem::copy(city.path(), home.path(), std::filesystem::copy_options::recursive);
    }
    {
        drive::Driver player(quietIn(home.path()));
        GameStats& gameStats = player.game.base.gameStats;

        const Start start = startUp(player);
        report.add("start-up until the loading screen, within its waits", start.splashMs, "ms");
        report.add(fmt::format("from the loading screen to play on {} processors: real time",
                               small.processors.processors.size()),
                   small.span.wallMs, "ms", startBudgetMs);
        report.addNote(fmt::format("on {}", small.processors.description()));
        report.add("and on the game's thread", small.span.processorMs, "ms");
        report.add("and on all threads", small.span.allThreadsMs, "ms");
        report.add(fmt::format("and in real time on all {} processors", processorsAtHand()),
                   start.span.wallMs, "ms");
        report.add("from launch to play: the most textures held at any moment",
                   wholeMiB(std::max(start.textureBytes, small.textureBytes)), "MiB", textureBudgetMiB);

        // Without public transport the roads are as full as they can be once traffic starts.
        gameStats.detail = Detail::maximum;
        gameStats.busStations = gameStats.busStationUpgrades = 0;
        gameStats.trainStations = gameStats.trainStationUpgrades = 0;
        double warmingMs = 0;
        while (!player.city().world.renderer.isWarm() || !gameStats.canAnimate)
            warmingMs = std::max(warmingMs, player.measure(engine::stepTime).frameMs.max);
        report.add("from play until the city is drawn: worst frame", warmingMs, "ms", frameBudgetMs);
        player.wait(3s);

        measurePanning(report, player);
        measureSaving(report, player);
        measureTrafficInPlay(report, player);
        addMemory(report, player, "in play");

        // Frames are drawn, as on a screen, so that every text and picture on show has been made.
        player.city().overlays.show(request::CityMap{});
        player.measure(1s);
        addMemory(report, player, "with the city map open");
        player.key("back");
        player.measure(1s);
        addMemory(report, player, "after the city map");
        player.city().overlays.show(request::CityStats{});
        player.measure(1s);
        addMemory(report, player, "with the statistics open");
    }
}

} // namespace bench
