#pragma once

#include "city/simulation/displays.hpp"
#include "city/simulation/income_sweep.hpp"
#include "engine/core/scope.hpp"

namespace engine {
class Clock;
}

namespace plotmere {

class Achievements;
class Connection;
class ExperienceLevels;
class MapSaver;
class RecordKeeper;
class Rewards;
class Statistics;

/// The heartbeat: the game clock, trade, level-ups, rewards, advice, income and the periodic saves.
class GameLoop {
public:
    struct Needs {
        GameStats& gameStats;
        const ExperienceLevels& xpLevels;
        Statistics& statistics;
        Achievements& achievements;
        Rewards& rewards;
        IncomeSweep& sweep;
        MapSaver& mapSaver;
        RecordKeeper& recordKeeper;
        Connection& connection;
        const Language& language;
        const engine::Clock& clock;
        engine::Random& random;
        Attachment<PlayerAttention>& attention;
        Attachment<Announcer>& announcer;
        Attachment<LoopDisplay>& display;
    };

    GameLoop(engine::Scheduler& scheduler, const Needs& needs) : use(needs), scope(scheduler) {}

    /// From the creation of the city scene until the player quits.
    void start();
    void stop() { scope.cancelAll(); }

    /// At the end of the tutorial: the advisor speaks after ten more seconds of free play.
    void adviseSoon() { adviceCountdown = 10; }

private:
    void onGameFrame();
    bool isOwnCityReady() const;
    void measureFrameRate();
    void tickClock();
    /// False when the frame's work is to end here.
    bool countSecond();
    bool trade();
    void announceTrade(std::string_view key, double amount);
    void playFreeSecond();
    void followExperience();
    void advise();
    void sweepIncome();
    void saveAfterPass();

    Needs use;
    std::int64_t lastTickTime = 0; ///< the device clock's second at the last tick
    int economySeconds = 0;        ///< counted since the last trade
    int adviceCountdown = 30;      ///< in seconds of free play
    int adviceCount = 0;
    int passesSinceSave = 0;
    engine::Scope scope;
};

} // namespace plotmere
