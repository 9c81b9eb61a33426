/*
 * Measures the processor time of a statistics recalculation, which the scheduler spreads over
 * several frames. For each of two sample cities it repeats the recalculation, takes the median of
 * each frame across the runs, and reports the sum of those medians against a target of 30 ms and
 * the largest of them against 2 ms.
 */
#include "bench/cities/sample_game.hpp"
#include "bench/suites/suites.hpp"
#include "engine/core/private_folder.hpp"

#include <numeric>

namespace bench {
namespace {

using namespace plotmere;

/// The median time of each frame of a recalculation, over several of them.
std::vector<double> frameTimes(SampleGame& game) {
    City& city = game.city;
    Statistics& statistics = game.simulation.statistics;
    // An odd count, so that the sorted element at runs / 2, index 4 of 9, is a true median with
    // four runs on either side.
    constexpr std::size_t runs = 9;
    const TilePos someBuilding =
        findAround({1, 1}, [&](TilePos at) { return city.buildings[at].building; }).value();
    std::vector<std::array<double, runs>> samples;
    for (std::size_t run = 0; run < runs; ++run) {
        // A warning to take down makes it the costlier kind of run, which rebuilds the service coverage.
        city.buildings[someBuilding].warningDisplayed = true;
        statistics.reCalculateStats();
        for (std::size_t frame = 0; statistics.statsRunning(); ++frame) {
            // How many frames a recalculation takes is not known beforehand, so a row is added
            // when a run first gets that far. New rows start as zeros.
            samples.resize(std::max(samples.size(), frame + 1));
            samples[frame][run] = processorMs([&] { game.scheduler.step(); });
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
    const engine::PrivateFolder folder;
    const std::string& home = folder.path();
    for (SampleCity which : {SampleCity::town, SampleCity::metropolis}) {
        SampleGame game(which, home);
        game.gameStats.canRecalculate = true;
        const std::vector<double> times = frameTimes(game);
        report.add(fmt::format("{}: a whole recalculation", nameOf(which)),
                   std::accumulate(times.begin(), times.end(), 0.0), "ms", 30);
        report.add(fmt::format("{}: its longest frame", nameOf(which)), std::ranges::max(times), "ms", 2);
    }
}

} // namespace bench
