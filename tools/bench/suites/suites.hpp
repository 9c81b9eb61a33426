/*
 * Declares the benchmark suites and pairs each with a name in a constant table. A suite's function
 * measures one area and adds its figures to the report it is handed, so a new suite needs both a
 * declaration and an entry in the table.
 */
#pragma once

#include "bench/suites/report.hpp"

#include <array>

namespace bench {

// A file each.
void measureEngine(Report& report);
void measureCity(Report& report);
void measureSimulation(Report& report);
void measureRendering(Report& report);
void measureTraffic(Report& report);
void measureEditing(Report& report);
void measureAdvisor(Report& report);
void measureStatistics(Report& report);
void measureChess(Report& report);
void measureBuildMenu(Report& report);
void measurePlay(Report& report);

struct Suite {
    const char* name;
    void (*run)(Report&);
};

// The size follows from the entries, so no count has to be kept in step with them.
constexpr auto suites = std::to_array<Suite>({
    {"engine", measureEngine},
    {"city", measureCity},
    {"simulation", measureSimulation},
    {"rendering", measureRendering},
    {"traffic", measureTraffic},
    {"editing", measureEditing},
    {"advisor", measureAdvisor},
    {"statistics", measureStatistics},
    {"chess", measureChess},
    {"buildmenu", measureBuildMenu},
    {"play", measurePlay},
});

} // namespace bench
