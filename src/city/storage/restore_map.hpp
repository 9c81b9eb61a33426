#pragma once

#include "city/grid/city.hpp"
#include "state/saved_map.hpp"

namespace engine {
class Log;
class Random;
} // namespace engine

namespace plotmere {

struct GameStats;

/// Replaces the city's map by a saved one, as decodeMap gives it, and derives its data. A smaller map is
/// centred in new countryside and a larger one is cropped. The caller sets `myMap` before, and runs the full
/// statistics after. Returns how many of its tiles the map does not hold whole (see `readTiles`).
int restoreMap(City& city, GameStats& gameStats, const SavedMap& saved, engine::Random& random,
               const engine::Log& log);

} // namespace plotmere
