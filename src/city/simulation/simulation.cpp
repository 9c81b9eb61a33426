/*
 * The parts of the simulation are wired together by reference, so each must be declared after
 * those its constructor uses. Members are built in the order of the class, not of the initialiser
 * list: the tables come before their readers, and the loop comes last. If loading the tables
 * throws, none of the later parts is built.
 */
#include "city/simulation/simulation.hpp"

#include "state/game_stats.hpp"

namespace plotmere {

Simulation::Simulation(engine::Scheduler& scheduler, const Needs& needs)
    : tables(GameTables::load(needs.files)),
      achievements(tables, needs.city, needs.gameStats, needs.language),
      statistics(scheduler, {needs.city, needs.gameStats, tables.radiation, achievements, statisticsDisplay,
                             needs.clock, needs.log}),
      rewards(scheduler, {tables, needs.gameStats, achievements, needs.language, announcer, rewardDisplay}),
      income(needs.city, needs.gameStats, needs.language, needs.random, needs.notices),
      sweep(needs.city, income),
      loop(scheduler, {needs.gameStats, tables.xpLevels, statistics, achievements, rewards, sweep,
                       needs.mapSaver, needs.recordKeeper, needs.connection, needs.language, needs.clock,
                       needs.random, attention, announcer, loopDisplay}),
      gameStats(needs.gameStats) {}

void Simulation::newDay() {
    ++gameStats.daysPlayed;
    gameStats.timeLastDailyBonus = gameStats.gameTime;
    gameStats.otherCityFires_Today = 0;
    gameStats.adsShown_Today = 0;
    // The series shifts before the recalculation is requested, so the run works with the new day's
    // entry in place.
    gameStats.lastThirtyDays.shift();
    statistics.reCalculateStats();
}

} // namespace plotmere
