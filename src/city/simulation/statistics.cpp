/*
 * A recalculation is a chain of steps driven by a callback each frame. `start` sets the first
 * step, `advance` picks the step and the columns for one frame, `perform` does the work and
 * `finish` ends the run. Quick and full runs share this path, and a full run is one with callbacks
 * in `waiting`. Before each frame the map's generation is compared with the one noted at the
 * start, so a run never goes on into another map.
 */
#include "city/simulation/statistics.hpp"

#include "city/grid/rebuild.hpp"
#include "city/simulation/achievements.hpp"
#include "city/simulation/building_counts.hpp"
#include "city/simulation/building_figures.hpp"
#include "city/simulation/census.hpp"
#include "city/simulation/pollution.hpp"
#include "city/simulation/ranking.hpp"
#include "city/simulation/supply.hpp"
#include "state/game_stats.hpp"

#include <utility>

namespace plotmere {
namespace {

// The steps that draw, or lay a kernel over every building, take this many columns a frame.
constexpr int columnsPerFrame = 5;

// Lets a burst of edits end before the work begins again.
constexpr engine::Millis restartDelay = 100ms;

} // namespace

void Statistics::reCalculateStats() {
    // A pause before a restart also counts as running, so each further edit pushes the start back
    // by another 100 ms.
    dropRunOfRemovedMap();
    if (!statsRunning()) {
        start();
        return;
    }
    runner.cancel();
    // The map may be removed during the pause, so it is checked again before the start.
    runner = scope.after(restartDelay, [this] {
        if (!dropRunOfRemovedMap())
            start();
    });
}

void Statistics::reCalculateStatsFull(std::function<void()> done) {
    dropRunOfRemovedMap();
    use.log.print("Start Full");
    // This test must come before the callback is added, since a filled `waiting` is what makes a
    // run full. Further requests join the same run and keep its loading bar.
    if (!isFullRun()) {
        loadingFrames = 0;
        use.display->showLoadingBar();
    }
    waiting.push_back(std::move(done));
    start();
}

void Statistics::start() {
    statsStep = Step::connections;
    statsColumn = 1;
    mapGeneration = use.city.mapGeneration();
    stopwatch.startTimer();
    runner.cancel();
    runner = scope.everyFrame([this] { advance(); });
}

bool Statistics::dropRunOfRemovedMap() {
    // A new generation means another map even when one is present. Callbacks meant for the old map
    // are discarded without being called.
    if (use.city.hasMap && mapGeneration == use.city.mapGeneration())
        return false;
    runner.cancel();
    if (isFullRun())
        use.display->hideLoadingBar();
    waiting.clear();
    return true;
}

void Statistics::advance() {
    if (dropRunOfRemovedMap())
        return;
    // The count goes on when a full run is restarted, so the bar does not jump back, and it stops
    // at the maximum.
    if (isFullRun())
        use.display->setLoadingBar(std::min(++loadingFrames, StatisticsDisplay::loadingBarMaximum));
    if (statsStep == Step::done) {
        finish();
        return;
    }

    // The run moves on before the work is done, so that an error in one frame cannot hold it up for ever.
    const Step step = statsStep;
    // The comparison relies on the order of `Step`: a step placed between these two is cut into
    // slices as well.
    const bool isSliced = step >= Step::spreadPollution && step <= Step::pollutionFactors;
    // A sliced step covers columns 1 to 5, then 6 to 10, and so on. Other steps get the whole map
    // and end within one frame.
    const int lastColumn = isSliced ? statsColumn + columnsPerFrame - 1 : map::maxTilesX;
    const TileArea slice = TileArea{{statsColumn, 1}, {lastColumn, map::maxTilesY}}.clipped();
    const bool endsStep = lastColumn >= map::maxTilesX;
    statsColumn = endsStep ? 1 : lastColumn + 1;
    statsStep = static_cast<Step>(static_cast<int>(step) + endsStep);

    perform(step, slice);
    if (endsStep && isFullRun()) {
        stopwatch.stopTimer(fmt::format("step {}", static_cast<int>(step)));
        stopwatch.startTimer();
    }
}

void Statistics::perform(Step step, TileArea slice) {
    City& city = use.city;
    GameStats& gameStats = use.gameStats;
    switch (step) {
    case Step::connections: connectBuildings(city, gameStats); break;
    case Step::counts: countBuildings(city); break;
    // `|=` keeps a mark left by a run that was cut short before the next step could act on it.
    case Step::consumers:
        // A service may have lost or regained its connection.
        isCoverageStale |= supplyConsumers(city, gameStats, use.log);
        break;
    case Step::clearPollution:
        // Reading the mark also clears it, so the rebuild happens once per change.
        if (std::exchange(isCoverageStale, false))
            rebuildTileStats(city);
        clearPollution(city);
        break;
    case Step::spreadPollution: spreadPollution(city, use.kernels, slice); break;
    case Step::pictures: redraw(slice); break;
    case Step::pollutionFactors: applyPollutionFactors(city, use.kernels, slice); break;
    case Step::buildings: assessBuildings(city, gameStats); break;
    case Step::totals: sumUpCity(city, gameStats); break;
    case Step::multiplier:
        deriveIncomeMultiplier(gameStats);
        use.display->showCityAdvisorWarning(statsWarning());
        break;
    case Step::ranking: rankCity(city, gameStats, use.log); break;
    case Step::food: sumUpFood(city, gameStats); break;
    case Step::achievements:
        // A full run judges achievements and challenges regardless of `canRecalculate`.
        if (isFullRun() || gameStats.canRecalculate) {
            use.achievements.recalculateAchievements();
            use.achievements.recalculateChallenges();
        }
        break;
    case Step::done: break;
    }
}

void Statistics::redraw(TileArea slice) {
    use.display->drawNewTiles(slice);
    for (TilePos at : slice) {
        Tile& tile = use.city.buildings[at];
        // The flag is cleared as it is read, so a tile is redrawn once for each time it is marked.
        if (!std::exchange(tile.needsRedraw, false))
            continue;
        tile.warningDisplayed = use.gameStats.myMap && tile.building && lackOf(tile);
        use.display->updateGraphic(at);
    }
}

bool Statistics::statsWarning() const {
    return use.gameStats.buildingsWithWarnings > 0 || (use.gameStats.myMap && isOutOfBalance(use.gameStats));
}

void Statistics::finish() {
    runner.cancel();
    if (!isFullRun())
        return;
    use.display->hideLoadingBar();
    use.log.print("Done Full");
    // `waiting` is emptied before the callbacks run, so one that asks for another full run opens a
    // new one, and its own callback is not lost.
    for (const auto& done : std::exchange(waiting, {}))
        if (done)
            done();
}

} // namespace plotmere
