#pragma once

#include "city/grid/city.hpp"

namespace plotmere {
struct GameStats;
}

// The two cities that tests and benchmarks run on. Each is the same on every run with one catalogue.
namespace bench {

enum class SampleCity {
    /// About 500 buildings, with every network and crossing, stations, ports, runways and heliports.
    town,
    /// The same middle, with streets over the whole map and more than 10,000 buildings of every kind.
    metropolis,
};

std::string_view nameOf(SampleCity which);
/// The player level at which the last of its buildings is announced.
int levelOf(SampleCity which);

/// Replaces the city's map and derives its data; the statistics are for the caller to run. Every building is
/// connected and supplied, and its clock starts at the record's `gameTime`.
void buildSampleCity(SampleCity which, plotmere::City& city, plotmere::GameStats& gameStats);

} // namespace bench
