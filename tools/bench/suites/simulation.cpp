#include "bench/cities/sample_cities.hpp"
#include "bench/suites/suites.hpp"
#include "city/simulation/achievements.hpp"
#include "city/simulation/statistics.hpp"
#include "engine/core/files.hpp"
#include "engine/core/installation.hpp"
#include "frame/core/build.hpp"
#include "frame/core/language.hpp"
#include "state/game_stats.hpp"

#include <filesystem>
#include <numeric>

namespace bench {
namespace {

using namespace plotmere;

/// The median time of each frame of a recalculation, over several of them.
std::vector<double> frameTimes(Statistics& statistics, engine::Scheduler& scheduler, City& city) {
    constexpr std::size_t runs = 9;
    const TilePos someBuilding =
        findAround({1, 1}, [&](TilePos at) { return city.buildings[at].building; }).value();
    std::vector<std::array<double, runs>> samples;
    for (std::size_t run = 0; run < runs; ++run) {
        // A warning to take down makes it the costlier kind of run, which rebuilds the service coverage.
        city.buildings[someBuilding].warningDisplayed = true;
        statistics.reCalculateStats();
        for (std::size_t frame = 0; statistics.statsRunning(); ++frame) {
            samples.resize(std::max(samples.size(), frame + 1));
            samples[frame][run] = processorMs([&] { scheduler.step(); });
        }
    }
    std::vector<double> medians;
    for (auto& times : samples) {
        std::ranges::sort(times);
        medians.push_back(times[runs / 2]);
    }
    return medians;
}

} // namespace

void measureSimulation(Report& report) {
    engine::Log log;
    log.silence();
    const engine::Files files(engine::findResourceFolder(build::folderName),
                              std::filesystem::temp_directory_path());
    const engine::SystemClock clock;
    const Language language(files, log);
    const Catalogue catalogue = Catalogue::load(files);
    const GameTables tables = GameTables::load(files);

    for (SampleCity which : {SampleCity::town, SampleCity::metropolis}) {
        City city(catalogue);
        GameStats gameStats;
        buildSampleCity(which, city, gameStats);
        gameStats.myMap = gameStats.canRecalculate = true;

        engine::Scheduler scheduler;
        Achievements achievements(tables, city, gameStats, language);
        Attachment<StatisticsDisplay> noDisplay;
        Statistics statistics(scheduler,
                              {city, gameStats, tables.radiation, achievements, noDisplay, clock, log});

        const std::vector<double> times = frameTimes(statistics, scheduler, city);
        report.add(fmt::format("{}: a whole recalculation", nameOf(which)),
                   std::accumulate(times.begin(), times.end(), 0.0), "ms", 30);
        report.add(fmt::format("{}: its longest frame", nameOf(which)), std::ranges::max(times), "ms", 2);
    }
}

} // namespace bench
