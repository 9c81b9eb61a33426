#pragma once

#include "city/simulation/displays.hpp"
#include "city/storage/city_stage.hpp"
#include "engine/core/scope.hpp"
#include "frame/core/stopwatch.hpp"

namespace plotmere {

class Achievements;
class City;
struct GameStats;
struct PollutionKernels;

/// Works out every figure of the city in 131 frames, so that no frame carries much of it. Removing the map
/// ends a run, without its callback.
class Statistics final : public FullRecalculation {
public:
    struct Needs {
        City& city;
        GameStats& gameStats;
        const PollutionKernels& kernels;
        Achievements& achievements;
        Attachment<StatisticsDisplay>& display;
        const engine::Clock& clock;
        const engine::Log& log;
    };

    Statistics(engine::Scheduler& scheduler, const Needs& needs)
        : use(needs), stopwatch(needs.clock, needs.log), scope(scheduler) {}

    /// Call after any change to the city. A run that is under way starts over 100 ms later.
    void reCalculateStats();
    /// For a whole new map: the same behind a loading bar. Takes the place of a quick run.
    void reCalculateStatsFull(std::function<void()> done) override;

    bool statsRunning() const { return runner.isActive(); }

private:
    enum class Step {
        connections = 1,
        counts,
        consumers,
        clearPollution,
        spreadPollution,
        pictures,
        pollutionFactors,
        buildings,
        totals,
        multiplier,
        ranking,
        food,
        achievements,
        done,
    };

    void start();
    void advance();
    void perform(Step step, TileArea slice);
    void redraw(TileArea slice);
    void finish();
    /// Something calls for the advisor's badge.
    bool statsWarning() const;
    /// True unless the last run's map still stands.
    bool dropRunOfRemovedMap();
    bool isFullRun() const { return !waiting.empty(); }

    Needs use;
    Step statsStep = Step::connections;
    int statsColumn = 1; ///< where the next slice of a sweeping step begins
    /// Set by the consumers for the frame after theirs, which has work to spare: one frame of both would be
    /// the longest of the run. A run that is cut short leaves it to the next.
    bool isCoverageStale = false;
    int mapGeneration = 0;
    int loadingFrames = 0;
    std::vector<std::function<void()>> waiting; ///< the callbacks of a full run
    Stopwatch stopwatch;
    engine::Task runner; ///< the work of each frame, or the pause before a restart
    engine::Scope scope;
};

} // namespace plotmere
