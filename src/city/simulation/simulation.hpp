#pragma once

#include "city/simulation/game_loop.hpp"
#include "city/simulation/rewards.hpp"
#include "city/simulation/statistics.hpp"

namespace plotmere {

/// Builds and owns the parts of the simulation. It runs without a display until the scene attaches one.
class Simulation {
public:
    struct Needs {
        City& city;
        GameStats& gameStats;
        MapSaver& mapSaver;
        RecordKeeper& recordKeeper;
        Connection& connection;
        PlayerNotices& notices;
        const Language& language;
        const engine::Files& files;
        const engine::Clock& clock;
        engine::Random& random;
        const engine::Log& log;
    };

    /// Reads the game's tables, and throws when it cannot.
    Simulation(engine::Scheduler& scheduler, const Needs& needs);
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    /// Counts a day played, and opens a new entry in the daily series.
    void newDay();

    Attachment<PlayerAttention> attention;
    Attachment<Announcer> announcer;
    Attachment<StatisticsDisplay> statisticsDisplay;
    Attachment<RewardDisplay> rewardDisplay;
    Attachment<LoopDisplay> loopDisplay;

    const GameTables tables;
    Achievements achievements;
    Statistics statistics;
    Rewards rewards;
    TileIncome income;
    IncomeSweep sweep;
    GameLoop loop;

private:
    GameStats& gameStats;
};

} // namespace plotmere
