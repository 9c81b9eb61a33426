#pragma once

#include "city/grid/city.hpp"

namespace engine {
class Log;
}

// The statistics' first steps: who is connected, and who gets power, water and trash collection.
namespace plotmere {

struct GameStats;

/// Tests every building's connections, sums the production, and sets aside what is sold.
void connectBuildings(City& city, GameStats& gameStats);

/// Serves the consumers in the order of a sweep, each wholly or not at all, and trims the trade amounts.
/// Counts the buildings that lack something. Says whether it marked any tile for a redraw.
bool supplyConsumers(City& city, GameStats& gameStats, const engine::Log& log);

} // namespace plotmere
